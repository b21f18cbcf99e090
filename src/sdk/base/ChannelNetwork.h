#pragma once

#include "sdk/Callbacks.h"
#include "sdk/net/HttpResults.h"
#include "sdk/records/DeviceRecords.h"

namespace Vemlo {

class VemloHttpClient;

// A channel's way to the web, and what it learns there of the time and of where the player is. The defaults work on
// every channel.
class ChannelNetwork : public engine::Tracked {
 public:
  // A time-out is in seconds. It may shorten the engine's longest, which 0 or less gives.
  virtual void HttpGet(const std::string& url, Answer<HttpGetSuccessResult> success, Failure fail,
                       const RequestHeaders& header, int timeOut);
  virtual void HttpPost(const std::string& url, const std::string& data, Answer<HttpPostSuccessResult> success,
                        Failure fail, const RequestHeaders& header, int timeOut);

  virtual bool IsSeaApp();
  // Seconds since 1970 UTC.
  virtual void GetNTP(Answer<int64_t> success, Failure fail);
  // The loopback address stands for one that is not known.
  virtual void GetIp(Answer<std::string> success, Failure fail);
  virtual void GetArea(Answer<AreaData> success, Failure fail);

 protected:
  VemloHttpClient& HttpClient();

 private:
  void LookUpArea(const std::string& ip, Answer<AreaData> success, Failure fail);

  engine::Handle<VemloHttpClient> httpClient;
};

}  // namespace Vemlo
