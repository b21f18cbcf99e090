#pragma once

#include "sdk/base/BaseSdk.h"

namespace Vemlo {

// Serves a build whose channel has no row in the table. It starts and logs in at once, and offers nothing else.
class DemoSdk final : public BaseSdk {
 public:
  // The player of the channels that have no accounts.
  static constexpr const char* userId = "83654145e8";
  static constexpr const char* userName = "mxzuwldv";

  void OnCreate() override {}
  void InitSdk(Action success, Action fail) override;
  void LoginGoogle(Answer<std::string, std::string> success, Action fail) override;
  void Login(Action success, Action fail) override;
};

}  // namespace Vemlo
