#pragma once

#include "java/JavaSide.h"
#include "sdk/VemloSdk.h"
#include "sdk/config/AppConfigAsset.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

namespace test {

// The facade on the Google Play channel, with its debug log on. It notes which callbacks were called, and with what.
class GoogleChannel : public testing::Test {
 protected:
  static Vemlo::VemloSdk& Start() {
    javaSide::Install();
    Vemlo::AppConfigAsset::Instance().CHANNEL = Vemlo::AppChannel::RUDGoogle;
    Vemlo::DebugLog::LOG_MODE = true;
    return Vemlo::VemloSdk::Instance();
  }

  // A callback for any number of texts.
  auto Note(std::string name) {
    return [this, name](const auto&... texts) { heard.push_back((name + ... + (' ' + texts))); };
  }
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  Vemlo::VemloSdk& sdk = Start();
  std::vector<std::string> firstEvents = javaSide::TakeEvents();
  std::vector<std::string> heard;
};

}  // namespace test
