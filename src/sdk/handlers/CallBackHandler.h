#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>

namespace Vemlo {

class IGetCallBackID {
 public:
  virtual ~IGetCallBackID() = default;
  virtual int64_t GetCallBackID() const = 0;
};

class ICallBackHandler : public IGetCallBackID {
 public:
  virtual void Execute(const std::any& data) = 0;
};

// A pending request to a script bridge. Its id goes out with the request, and the answer that brings the id back
// runs it, once.
class CallBackHandler : public ICallBackHandler {
 public:
  // The handler lives until it has been executed.
  template <std::derived_from<CallBackHandler> Handler, class... Arguments>
  static Handler& Create(Arguments&&... arguments) {
    auto handler = std::make_unique<Handler>(std::forward<Arguments>(arguments)...);
    Handler& pending = *handler;
    handlers[pending.GetCallBackID()] = std::move(handler);
    return pending;
  }

  // An id that is not pending does nothing.
  static void Run(int64_t callbackId, const std::any& data);

  void Execute(const std::any& data) override;
  int64_t GetCallBackID() const override { return id; }

 protected:
  virtual void OnExecute(const std::any& data) = 0;

 private:
  static inline std::map<int64_t, std::unique_ptr<ICallBackHandler>> handlers;
  static inline int64_t latestId = 0;

  const int64_t id = ++latestId;
};

}  // namespace Vemlo
