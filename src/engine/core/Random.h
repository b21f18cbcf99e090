#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The one source of chance. The same seed gives the same draws on every machine.
namespace engine::random {

void Seed(uint64_t seed);

// Both ends are included, in all three.
float Value();
float Between(float least, float most);
int IntBetween(int least, int most);

// 0 to count - 1. Throws when there is nothing to choose from.
int Index(size_t count);

template <class List>
auto& Pick(List& list) {
  return list[Index(std::size(list))];
}

template <class List>
void Shuffle(List& list) {
  for (size_t left = std::size(list); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
}

}  // namespace engine::random
