/*
 * Holds the steps in a function's static list, built at first use, so that Add works even during
 * another file's static initialisation.
 */
#include "engine/scene/Settling.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::settling {
namespace {

std::vector<std::function<void()>>& Steps() {
  static std::vector<std::function<void()>> steps;
  return steps;
}

}  // namespace

void Add(std::function<void()> step) { Steps().push_back(std::move(step)); }

void Run() {
  for (size_t i = 0; i < Steps().size(); ++i) Guarded([i] { Steps()[i](); });
}

}  // namespace engine::settling
