#pragma once

#include <string>
#include <vector>

// Deals common first names of the player's language, like cards: none comes twice before all have come.
class FirstNameGenerator {
 public:
  std::string Next();

 private:
  std::vector<std::string> deck;
  std::string language;  // The deck's.
};
