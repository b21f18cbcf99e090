#pragma once

#include <exception>
#include <string>

#include "engine/text/JsonValue.h"

// What both directions of the talk with the Java side have in common.
namespace Vemlo::wire {

// A value where the other side expects a text. Flags are "True" and "False".
std::string TextForm(const engine::JsonValue& value);

// Writes a failure that the game can go on without to the standard output, where the game's error reports miss it.
void Print(const std::exception& failure);

// The answer of `work`; when that fails, the failure is printed and the answer is false, empty or nothing.
template <class Work>
auto Attempt(Work work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    Print(failure);
    return decltype(work())();
  }
}

}  // namespace Vemlo::wire
