#pragma once

#include "engine/scene/Component.h"
#include "sdk/Callbacks.h"
#include "sdk/net/HttpResults.h"

namespace Vemlo {

// Sends web requests. Exactly one of a request's two callbacks is called, in a later frame, unless the client is
// destroyed first. A time-out is in seconds. It may shorten the engine's longest, which 0 or less gives: no request
// waits for ever.
class VemloHttpClient final : public engine::Component {
 public:
  static VemloHttpClient& CreateInstance();

  void Get(std::string url, Answer<HttpGetSuccessResult> success, Failure fail, RequestHeaders header = {},
           int timeOut = 0);
  void Post(std::string url, std::string postData, Answer<HttpPostSuccessResult> success, Failure fail,
            RequestHeaders header = {}, int timeOut = 0);
};

}  // namespace Vemlo
