#pragma once

#include <any>
#include <initializer_list>
#include <map>
#include <vector>

#include "foundation/events/MessageType.h"

// The handlers of every event, in the order of registration. The game reaches it through EventDispatcher.
class EventController {
 public:
  template <class... Values>
  void AddListener(MessageType<Values...> type, engine::Callback<Values...> handler) {
    auto& handlers = HandlersOf(type);
    std::erase_if(handlers, std::logical_not());
    handlers.push_back(std::move(handler));
  }

  template <class... Values>
  void RemoveListener(MessageType<Values...> type, const engine::Callback<Values...>& handler) {
    auto& handlers = HandlersOf(type);
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
  }

  template <class... Values>
  void TriggerEvent(MessageType<Values...> type, std::type_identity_t<Values>... values) {
    const auto handlers = HandlersOf(type);  // A copy: handlers may add and remove handlers.
    for (size_t i = 0; i < handlers.size(); ++i) {
      try {
        handlers[i](values...);
      } catch (const std::exception& error) {
        LogFailure(type.name, i + 1, {&typeid(std::remove_reference_t<Values>*)...}, error);
      }
    }
  }

  void ClearAllListener() { dicMessageType.clear(); }

 private:
  template <class... Values>
  auto& HandlersOf(MessageType<Values...> type) {
    using Handlers = std::vector<engine::Callback<Values...>>;
    return std::any_cast<Handlers&>(dicMessageType.try_emplace(type.name, std::in_place_type<Handlers>).first->second);
  }

  // The values' types come as pointer types, because a sender need not see their definitions.
  static void LogFailure(std::string_view event, size_t handlerNumber,
                         std::initializer_list<const std::type_info*> valueTypes, const std::exception& error);

  std::map<std::string_view, std::any> dicMessageType;
};
