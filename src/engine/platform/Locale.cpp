#include "engine/platform/Locale.h"

#include <locale>
#include <optional>
#include <stdexcept>

namespace engine::platform {
namespace {

std::optional<char> decimalSeparator;

std::locale ProcessLocale() {
  try {
    return std::locale("");
  } catch (const std::runtime_error&) {  // The environment names a locale that is not installed.
    return std::locale::classic();
  }
}

}  // namespace

char DecimalSeparator() {
  if (!decimalSeparator) decimalSeparator = std::use_facet<std::numpunct<char>>(ProcessLocale()).decimal_point();
  return *decimalSeparator;
}

void SetDecimalSeparator(char separator) { decimalSeparator = separator; }

}  // namespace engine::platform
