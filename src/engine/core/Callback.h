#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace engine {

// A function to call later. Calling an empty one, or one whose owner is gone, does nothing.
//
//   {this, &Door::Open}       a method; equal to any other callback of that object and method
//   {this, [this] { ... }}    a lambda that lives no longer than its owner; equal only to its copies
//   [] { ... }, &Function     without an owner
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>)
  Callback(Function call) : function(std::make_shared<Body>(call)) {
    if constexpr (std::is_pointer_v<Function>) Identify(call);
  }

  template <class Owner, class Function>
  Callback(Owner* owner, Function call) : owner(TicketOf(owner)) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function = std::make_shared<Body>([owner, call](Args... args) { (owner->*call)(std::forward<Args>(args)...); });
      if (!this->owner.IsSet()) plainOwner = owner;
      Identify(call);
    } else {
      function = std::make_shared<Body>(std::move(call));
    }
  }

  explicit operator bool() const { return function && *function && (!owner.IsSet() || owner.IsAlive()); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = function;  // The call may replace this callback.
    (*running)(std::forward<Args>(args)...);
  }

  bool IsOwnedBy(const Tracked& candidate) const { return owner == candidate.GetTicket(); }

  bool operator==(const Callback& other) const {
    if (address == Address{}) return function == other.function;
    return address == other.address && owner == other.owner && plainOwner == other.plainOwner;
  }

 private:
  using Body = std::function<void(Args...)>;
  using Address = std::array<uintptr_t, 2>;  // Room for a pointer to a method.

  template <class Function>
  void Identify(Function call) {
    static_assert(sizeof call <= sizeof address);
    std::memcpy(address.data(), &call, sizeof call);
  }

  std::shared_ptr<Body> function;
  Ticket owner;
  const void* plainOwner = nullptr;
  Address address{};
};

// A list of callbacks, called in the order of adding. A raise works on a copy, so a listener may add and remove; an
// error in one is logged and the next still runs.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  void Add(Listener listener) {
    std::erase_if(listeners, std::logical_not());
    listeners.push_back(std::move(listener));
  }
  template <class Owner, class Function>
  void Add(Owner* owner, Function call) {
    Add(Listener(owner, std::move(call)));
  }

  // Removes the last listener that equals this one.
  void Remove(const Listener& listener) {
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend()) listeners.erase(std::next(found).base());
  }
  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Listener(owner, method));
  }
  void RemoveAllOf(const Tracked& owner) {
    std::erase_if(listeners, [&](const Listener& listener) { return listener.IsOwnedBy(owner); });
  }
  void Clear() { listeners.clear(); }

  bool IsEmpty() const { return std::all_of(listeners.begin(), listeners.end(), std::logical_not()); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners)) Guarded([&] { listener(args...); });
  }
  // The same, but the first error ends the raise and reaches the caller.
  void RaiseUnguarded(Args... args) const {
    for (const Listener& listener : std::vector(listeners)) listener(args...);
  }

 private:
  std::vector<Listener> listeners;
};

}  // namespace engine
