#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace Vemlo {

// What happens to the advertisements of one format, as the game subscribes to it.
struct IADResultHandler {
  engine::Event<> OnShowSuccess, OnShowFail, OnAdClicked, OnAdClosed;
};

// The same, as a channel reports it.
class IADResultHandlerInvoker {
 public:
  virtual ~IADResultHandlerInvoker() = default;

  virtual void InvokeOnShowSuccess() = 0;
  virtual void InvokeOnShowFail() = 0;
  virtual void InvokeOnAdClicked() = 0;
  virtual void InvokeOnAdClosed() = 0;
};

// Joins the two. A subscriber's error ends the event and reaches the channel that raised it.
class ADResultHandler final : public IADResultHandler, public IADResultHandlerInvoker {
 public:
  explicit ADResultHandler(std::string handlerName = "unknown") : handlerName(std::move(handlerName)) {}

  void InvokeOnShowSuccess() override { Raise(OnShowSuccess, " OnShowSuccess"); }
  void InvokeOnShowFail() override { Raise(OnShowFail, " OnShowFail"); }
  void InvokeOnAdClicked() override { Raise(OnAdClicked, " OnAdClicked"); }
  void InvokeOnAdClosed() override { Raise(OnAdClosed, " OnAdClosed"); }

 private:
  void Raise(const engine::Event<>& event, const char* eventName) const;

  std::string handlerName;
};

}  // namespace Vemlo
