/*
 * Edits the keyed amount as text, one press at a time.
 */
#include "shopfloor/checkout/KeypadInput.h"

namespace {

constexpr size_t mostWholeDigits = 4;
constexpr size_t mostDecimals = 2;

}  // namespace

void KeypadInput::PressDigit(int digit) {
  const std::string key = std::to_string(digit);
  if (const size_t point = posCost.find('.'); point != std::string::npos) {
    // "12.5" still takes a digit, but "12.50" ignores it.
    if (posCost.size() - point <= mostDecimals) posCost += key;
  } else if (posCost == "0") {
    posCost = key;
  } else {
    // A fifth whole digit is dropped and closes the amount: 1234 then 5 gives "1234.00".
    posCost += posCost.size() < mostWholeDigits ? key : ".00";
  }
}

void KeypadInput::PressPoint() {
  if (posCost.find('.') == std::string::npos) posCost += '.';
}

void KeypadInput::Back() {
  if (!posCost.empty()) posCost.pop_back();
}
