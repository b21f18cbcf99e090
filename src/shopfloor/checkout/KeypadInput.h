#pragma once

#include <string>

// The amount being keyed into the card terminal: up to four digits, a point and two decimals.
class KeypadInput {
 public:
  // Always with a point as the separator, and "0" when nothing is keyed.
  std::string Value() const { return posCost.empty() ? "0" : posCost; }

  void PressDigit(int digit);
  void PressPoint();
  void Back();
  void Clear() { posCost.clear(); }

 private:
  std::string posCost = "0";
};
