#pragma once

#include "sdk/Callbacks.h"
#include "sdk/handlers/CallBackHandler.h"

namespace Vemlo {

// Waits for the size of the audio bridge's cache.
class GetCacheSizeResultHandler final : public CallBackHandler {
 public:
  struct ResultData {
    int64_t Size = 0;
  };

  explicit GetCacheSizeResultHandler(Answer<int64_t> complete) : Complete(std::move(complete)) {}

  Answer<int64_t> Complete;

 protected:
  void OnExecute(const std::any& data) override {
    const int64_t size = std::any_cast<ResultData>(data).Size;
    std::exchange(Complete, nullptr)(size);
  }
};

}  // namespace Vemlo
