#pragma once

#include <functional>

#include "sdk/base/BaseSdk.h"

namespace Vemlo {

// The facade's hold on the channel object, which is missing only after a failed binding. An operation reaches it in
// one of two ways, and so says what it does without one.
class ChannelLink {
 protected:
  // Without a channel nothing happens, no callback is called, and the answer is false, zero or empty.
  template <class Subject, class Result, class... Parameters>
  Result Forward(Result (Subject::*operation)(Parameters...), std::type_identity_t<Parameters>... arguments) {
    return sdk ? (*sdk.*operation)(arguments...) : Result();
  }

  // Without a channel the base's default answers.
  BaseSdk& ChannelOrBase();

  // For a call that answers nothing, such as a report: the channel's failure is logged as an error, since it must not
  // break the flow that made the call.
  static void FireAndForget(std::string_view operation, const std::function<void()>& call);

  std::unique_ptr<BaseSdk> sdk;

 private:
  std::unique_ptr<BaseSdk> base;
};

}  // namespace Vemlo
