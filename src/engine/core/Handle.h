#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <vector>

namespace engine {

// Names one life of one tracked thing. A slot is reused, a slot with its generation never.
struct Ticket {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 names nothing.

  bool IsSet() const { return generation != 0; }
  bool IsAlive() const { return IsSet() && generations[slot] == generation; }
  bool operator==(const Ticket&) const = default;

  static constinit inline std::vector<uint32_t> generations;
};

// The base of everything that handles and callbacks can watch: scene objects, components, and any plain class that
// wants to be held weakly.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Ticket GetTicket() const { return ticket; }

 private:
  Ticket ticket;
};

// The ticket of a tracked thing, also through one of its interfaces. Anything else has none.
template <class T>
Ticket TicketOf(const T* thing) {
  const Tracked* tracked = nullptr;
  if constexpr (std::convertible_to<const T*, const Tracked*>) {
    tracked = thing;
  } else if constexpr (std::is_polymorphic_v<T>) {
    tracked = dynamic_cast<const Tracked*>(thing);
  }
  return tracked ? tracked->GetTicket() : Ticket{};
}

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

// A weak reference. It reads as absent once its target is destroyed, and using an absent one throws.
//
// Things are destroyed only between frames, so a plain reference is safe within one call. Whatever is kept in a field,
// in a lambda that runs later or across a co_await is a handle. T may be an interface, and may be only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target), ticket(TicketOf(target)) {}
  Handle(T& target) : Handle(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : target(other.Get()), ticket(other.GetTicket()) {}

  T* Get() const { return ticket.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return ticket.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!ticket.IsAlive()) ThrowAbsent(typeid(T*));
    return *target;
  }

  // Absent when the target is not a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  Ticket GetTicket() const { return ticket; }

  // All absent handles are equal.
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  template <std::derived_from<T> U>
  bool operator==(const U& candidate) const {
    return Get() == &candidate;
  }

 private:
  T* target = nullptr;
  Ticket ticket;
};

}  // namespace engine
