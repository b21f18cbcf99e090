/*
 * Works out a formula by recursive descent: `Sum` asks `Product` for its terms, and `Product` asks
 * `Factor`, which is what makes * bind tighter than +. Brackets lead from `Factor` back to `Sum`.
 * The methods share `rest`, the text still unread, and each removes from its front what it has
 * understood.
 */
#include "engine/assets/Arithmetic.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <numbers>

#include "engine/text/Parse.h"

namespace engine {
namespace {

struct Calculator {
  std::string_view rest;
  const DataNode& place;
  const std::function<double(std::string_view)>& valueOf;

  // Trims even when the symbol does not match, so after a failed `Take` the next name or number
  // starts at the very front of `rest`. `Factor` relies on this.
  bool Take(char symbol) {
    rest = Trim(rest);
    if (!rest.starts_with(symbol)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Sum() {
    // Working from the left keeps the usual order: 10 - 4 - 3 is 6 - 3 = 3, not 10 - 1.
    for (double sum = Product();;) {
      if (Take('+')) {
        sum += Product();
      } else if (Take('-')) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Factor();;) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else if (Take('%')) {
        // `fmod` keeps the sign of the left side, so -7 % 3 is -1.
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) return Bracketed();
    if (const std::string_view name = rest.substr(0, NameLength(rest)); !name.empty()) {
      rest.remove_prefix(name.size());
      // A bracket after the name makes it a function; without one it is looked up through
      // `valueOf`. `Take` has already removed the '(' that `Bracketed` expects to be gone.
      return Take('(') ? Apply(name, Bracketed()) : valueOf(name);
    }
    double number = 0;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), number);
    if (result.ec != std::errc()) place.Fail(fmt::format("expected a number at '{}'", rest));
    rest.remove_prefix(result.ptr - rest.data());
    return number;
  }

  double Bracketed() {
    const double value = Sum();
    if (!Take(')')) place.Fail("a ')' is missing");
    return value;
  }

  double Apply(std::string_view function, double x) const {
    constexpr double degree = std::numbers::pi / 180;
    if (function == "sin") return std::sin(x * degree);
    if (function == "cos") return std::cos(x * degree);
    if (function == "floor") return std::floor(x);
    if (function == "abs") return std::abs(x);
    if (function == "sqrt") return std::sqrt(x);
    // The fraction of a much enlarged sine: it jumps about between neighbouring values of x, yet
    // the same x gives the same result each time.
    if (function == "noise") return std::fmod(std::abs(std::sin(x * 12.9898 + 1)) * 43758.5453, 1);
    place.Fail(fmt::format("unknown function '{}'", function));
  }
};

}  // namespace

double Evaluate(std::string_view formula, const DataNode& place,
                const std::function<double(std::string_view)>& valueOf) {
  Calculator calculator{formula, place, valueOf};
  const double value = calculator.Sum();
  // Text left over, as in "2 3", and results without a finite value, as from 1 / 0, are both
  // refused here.
  if (!calculator.rest.empty() || !std::isfinite(value)) place.Fail(fmt::format("cannot work out '{}'", formula));
  return value;
}

// A digit cannot come first, so "x2 + 1" has a name of length 2 and "2x" one of length 0.
size_t NameLength(std::string_view text) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  size_t length = 0;
  while (length < text.size() && (isLetter(text[length]) || (length > 0 && isDigit(text[length])))) ++length;
  return length;
}

}  // namespace engine
