#include "engine/ui/WorldCanvas.h"

namespace engine {
namespace {

std::vector<WorldCanvas*> liveCanvases;

}  // namespace

ENGINE_COMPONENT(WorldCanvas);

std::span<WorldCanvas* const> WorldCanvas::Live() { return liveCanvases; }

void WorldCanvas::Describe(Fields& fields) {
  fields("range", range);
  fields("density", density);
}

void WorldCanvas::OnEnable() { liveCanvases.push_back(this); }

void WorldCanvas::OnDisable() { std::erase(liveCanvases, this); }

}  // namespace engine
