#include "engine/core/Random.h"

#include <random>

#include "engine/core/Error.h"

namespace engine::random {
namespace {

// The standard fixes this generator's output but not its distributions', so the ranges are cut here.
std::mt19937_64& Generator() {
  static std::mt19937_64 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(uint64_t seed) { Generator().seed(seed); }

float Value() { return static_cast<float>(Generator()() >> 40) / static_cast<float>((1 << 24) - 1); }

float Between(float least, float most) { return least + (most - least) * Value(); }

int IntBetween(int least, int most) {
  if (most <= least) return least;
  return static_cast<int>(least + static_cast<int64_t>(Generator()() % (int64_t{most} - least + 1)));
}

int Index(size_t count) {
  if (count == 0) throw Error("There is nothing to choose from");
  return static_cast<int>(Generator()() % count);
}

}  // namespace engine::random
