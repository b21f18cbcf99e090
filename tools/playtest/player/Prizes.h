#pragma once

#include <string>

// The prizes that the game pays into the till by itself, as a shopkeeper learns of them: from what the screen says.
namespace playtest {

// From its making until it goes out of scope, adds up the money prizes that the game announced. The profit contest
// names the rank in the tip that tells of its end, and pays that rank's prize with it.
class PrizeWatch {
 public:
  PrizeWatch();
  ~PrizeWatch();
  PrizeWatch(const PrizeWatch&) = delete;
  PrizeWatch& operator=(const PrizeWatch&) = delete;

  int Cents() const { return cents; }

 private:
  void OnTip(const std::string& text);

  int cents = 0;
};

}  // namespace playtest
