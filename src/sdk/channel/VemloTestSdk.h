#pragma once

#include "sdk/base/BaseSdk.h"

namespace Vemlo {

// The channel of a build with no platform behind it, such as the desktop's. Whatever a flow of the game waits for
// succeeds inside the call, so a rewarded video pays without being shown.
class VemloTestSdk : public BaseSdk {
 public:
  void OnCreate() override;
  void InitSdk(Action success, Action fail) override;
  void LoginGoogle(Answer<std::string, std::string> success, Action fail) override;
  void Login(Action success, Action fail) override;

  bool HasVideo() override;
  void ShowVideo(const std::string& sceneName, Action success, Action fail) override;

  bool CanShareRecord() override;
  void ShareRecord(Action success, Failure fail, Action cancel, const std::string& title,
                   const std::vector<std::string>& topics) override;
  void ShareApp(const std::string& title, const std::string& imageUrl, const std::string& imageUrlId,
                Action result) override;
};

}  // namespace Vemlo
