/*
 * Lists an outline's settings and picks, afresh at each call, the renderers that it goes round.
 */
#include "engine/render/Outline.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

ENGINE_COMPONENT(Outline);

void Outline::Describe(Fields& fields) {
  fields("color", color);
  fields("width", width);
  fields("withChildren", withChildren);
}

std::vector<Handle<MeshRenderer>> Outline::Renderers() const {
  std::vector<Handle<MeshRenderer>> renderers = Object().GetComponents<MeshRenderer>();
  if (withChildren || renderers.empty()) renderers = Object().GetComponentsInChildren<MeshRenderer>();
  // Filtering comes last so that it covers renderers found below too: LinePass reads each one's
  // mesh without a null check.
  std::erase_if(renderers, [](Handle<MeshRenderer> one) { return !one->IsActiveAndEnabled() || !one->GetMesh(); });
  return renderers;
}

}  // namespace engine
