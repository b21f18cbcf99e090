/*
 * Turns JSON values into the text that the Java side expects, and prints failures that were
 * caught.
 */
#include "sdk/google/Wire.h"

#include <cstdio>

namespace Vemlo::wire {

std::string TextForm(const engine::JsonValue& value) {
  if (const bool* flag = value.If<bool>()) return *flag ? "True" : "False";
  return value.ToText();
}

void Print(const std::exception& failure) { std::puts(failure.what()); }

}  // namespace Vemlo::wire
