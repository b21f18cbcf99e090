#pragma once

#include "sdk/Callbacks.h"

namespace Vemlo {

// Lets the first of several possible completions reach a callback, and drops the rest.
template <class... Values>
class ActionHandler {
 public:
  explicit ActionHandler(Answer<Values...> complete) : Complete(std::move(complete)) {}

  void Invoke(const Values&... values, bool clear) {
    const Answer<Values...> complete = Complete;
    if (clear) Clear();  // First, since the callback may invoke this again, or throw.
    complete(values...);
  }
  void Clear() { Complete = nullptr; }

  Answer<Values...> Complete;
};

}  // namespace Vemlo
