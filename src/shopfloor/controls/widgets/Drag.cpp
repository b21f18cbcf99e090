/*
 * Moves its own rect by the pointer's delta on each drag event, and writes presses, releases,
 * clicks and drags to the log.
 */
#include "shopfloor/controls/widgets/Drag.h"

#include "engine/scene/RectTransform.h"
#include "foundation/tools/Logging.h"

using namespace engine;

ENGINE_COMPONENT(Drag);

void Drag::OnPointerDown(const PointerData& /*pointer*/) { GameTool::Log("OnPointerDown"); }

void Drag::OnPointerUp(const PointerData& /*pointer*/) { GameTool::Log("OnPointerUp"); }

void Drag::OnPointerClick(const PointerData& /*pointer*/) { GameTool::Log("OnPointerClick"); }

// The begin and end events add their delta just as the steps between them do.
void Drag::Follow(std::string_view event, const PointerData& pointer) {
  RectTransform& rect = *Object().GetRect();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + pointer.delta);
  GameTool::Log(fmt::format("{} {}", event, rect.AnchoredPosition().x));
}
