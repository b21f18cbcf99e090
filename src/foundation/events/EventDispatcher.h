#pragma once

#include "foundation/events/EventController.h"

// The bus between subsystems that must not know each other. MessageType.h lists the events and what each carries.
//
//   EventDispatcher::AddListener(E_MessageType::OneTimeChange, this, &Lamp::OnDayTurn);
//   EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.资金不足");
//
// A trigger calls, at once and in order, the handlers that were registered when it began. A handler that fails is
// logged and the next still runs. Owners are held weakly, so a destroyed one need not remove its handlers.
class EventDispatcher {
  template <class... Values>
  using Handler = std::type_identity_t<engine::Callback<Values...>>;

 public:
  // A handler that is added twice is called twice.
  template <class... Values>
  static void AddListener(MessageType<Values...> type, Handler<Values...> handler) {
    Controller().AddListener(type, std::move(handler));
  }
  template <class... Values, class Owner, class Function>
  static void AddListener(MessageType<Values...> type, Owner* owner, Function function) {
    AddListener(type, {owner, std::move(function)});
  }

  // Removes the last equal handler, if there is one.
  template <class... Values>
  static void RemoveListener(MessageType<Values...> type, const Handler<Values...>& handler) {
    Controller().RemoveListener(type, handler);
  }
  template <class... Values, class Owner, class Method>
  static void RemoveListener(MessageType<Values...> type, Owner* owner, Method method) {
    RemoveListener(type, {owner, method});
  }

  template <class... Values>
  static void TriggerEvent(MessageType<Values...> type, std::type_identity_t<Values>... values) {
    Controller().TriggerEvent(type, values...);
  }

  static void Cleanup() { Controller().ClearAllListener(); }

 private:
  static EventController& Controller() {
    static EventController controller;
    return controller;
  }
};
