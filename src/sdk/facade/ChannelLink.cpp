/*
 * Provides a substitute channel for calls made without a real one, and a wrapper that logs
 * failures.
 */
#include "sdk/facade/ChannelLink.h"

namespace Vemlo {
namespace {

class BareChannel final : public BaseSdk {
 public:
  void OnCreate() override {}
  void InitSdk(Action /*success*/, Action /*fail*/) override {}
};

}  // namespace

BaseSdk& ChannelLink::ChannelOrBase() {
  if (sdk) return *sdk;
  // Made on first need and then kept, so later calls reach the same object.
  if (!base) base = std::make_unique<BareChannel>();
  return *base;
}

void ChannelLink::FireAndForget(std::string_view operation, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    // Exceptions that do not derive from std::exception still reach the caller.
    engine::log::Error(fmt::format("[VemloSdk] {} failed: {}", operation, error.what()));
  }
}

}  // namespace Vemlo
