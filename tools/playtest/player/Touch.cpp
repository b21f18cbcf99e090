#include "playtest/player/Touch.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Seeing.h"
#include "engine/ui/input/Touch.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Run.h"
#include "ui/framework/BaseUI.h"

namespace playtest {
namespace {

using namespace engine;
using Phase = input::PointerEvent::Phase;

constexpr float patience = 15;

// One swipe that brings the element towards the middle of its list, ending at rest so that the list does not coast.
void ScrollTowards(const SceneObject& element) {
  const auto list = element.GetComponentInParent<ScrollView>();
  if (!list) return;
  const RectTransform& window = list->Viewport();
  const Vec2 middle = window.WorldCenter();
  const Vec2 room = (Vec2(window.WorldCorners()[2]) - middle) * 0.7f * Vec2(list->horizontal, list->vertical);
  const Vec2 away = Vec2(element.GetRect()->WorldCenter()) - middle;
  const Vec2 half = glm::clamp(away / 2.0f, -room, room);
  const auto touched = pointers::HitAt(middle + half);
  if (glm::length(half) < glm::length(room) / 2 || !touched || !touched->IsWithin(list->Object())) return;

  Finger finger(middle + half);
  for (const float part : {0.5f, 0.0f, -0.5f, -1.0f}) finger.MoveTo(middle + half * part);
  Wait(0.3f);
}

// A person taps a control only once it stands where they see it, and the game holds back a touch that comes sooner.
bool HasBeenSeen(Handle<SceneObject> hit) {
  const auto control = NearestHandling<PressHandler>(hit);
  const auto handler = control ? control : NearestHandling<DragHandler>(hit);
  return !handler || pointers::HasBeenSeen(*handler);
}

bool IsBehindAnotherScreen(const SceneObject& element, Vec2 point) {
  const auto hit = pointers::HitAt(point);
  const auto cover = hit ? hit->GetComponentInParent<BaseUI>() : nullptr;
  return cover && !cover->IsNeedDealWithUI() && !element.IsWithin(cover->Object());
}

// Another screen lies over it where it lies, or, while it is scrolled out of sight, where its list is swiped to bring
// it in.
bool IsCoveredByAnotherScreen(const SceneObject& element) {
  if (IsBehindAnotherScreen(element, element.GetRect()->WorldCenter())) return true;
  const auto list = element.GetComponentInParent<ScrollView>();
  return list && IsBehindAnotherScreen(element, list->Viewport().WorldCenter());
}

}  // namespace

Finger::Finger(Vec2 point) : position(point) {
  static int fingersUsed = 0;
  id = fingersUsed++;
  Push(Phase::Down);
  Step();
}

void Finger::MoveTo(Vec2 point) {
  position = point;
  Push(Phase::Move);
  Step();
}

void Finger::Lift() {
  if (!id) return;
  Push(Phase::Up);
  id.reset();
  Step();
}

void Finger::Push(Phase phase) {
  if (id) input::PushPointer({*id, phase, position});
}

void TapAt(Vec2 point) { Finger(point).Lift(); }

void Drag(Vec2 from, Vec2 to, float seconds) {
  Finger finger(from);
  const int frames = FramesIn(seconds);
  for (int i = 1; i <= frames; ++i) finger.MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void PressKey(input::Key key, float seconds) {
  input::PushKey(key, true);
  Wait(seconds);
  input::PushKey(key, false);
  Step();
}

std::optional<Vec2> ReachablePoint(const SceneObject& element) {
  if (!element.IsActiveInHierarchy()) return std::nullopt;
  const Rect area = element.GetRect()->LocalRect();
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = element.ToWorld(Vec3(area.min + area.Size() * Vec2(x, y), 0));
      const auto hit = pointers::HitAt(point);
      if (hit && hit->IsWithin(element) && HasBeenSeen(hit)) return point;
    }
  }
  return std::nullopt;
}

Handle<SceneObject> FindShown(std::string_view path, Handle<SceneObject> root) {
  if (!root) {
    for (const auto& canvas : Canvas::Live()) {
      if (const auto found = FindShown(path, canvas->Object())) return found;
    }
    return nullptr;
  }
  const size_t slash = path.find('/');
  for (SceneObject* child : root->ChildView()) {
    if (!child->IsActiveInHierarchy()) continue;
    const bool matches = child->Name() == path.substr(0, slash);
    if (matches && slash == std::string_view::npos) return child;
    if (const auto found = FindShown(matches ? path.substr(slash + 1) : path, child)) return found;
  }
  return nullptr;
}

Vec2 Reach(Handle<SceneObject> element) {
  std::optional<Vec2> point;
  WaitUntil(
      element->Path() + " to be within reach",
      [&] {
        const std::optional<Vec2> before = std::exchange(point, ReachablePoint(*element));
        // A screen that opens by itself may cover the element, or hide it as the function button is hidden.
        if (!point && !element->IsActiveInHierarchy()) DealWithWhatIsInTheWay();
        if (!point && element->IsActiveInHierarchy()) {
          if (IsCoveredByAnotherScreen(*element)) DealWithWhatIsInTheWay();
          ScrollTowards(*element);
        }
        return point && before && glm::distance(*point, *before) < 2;
      },
      patience);
  return *point;
}

void Tap(Handle<SceneObject> element) {
  // A popup that opens under the finger takes the click away.
  for (bool spoilt = true; spoilt;) {
    const Finger finger(Reach(element));
    spoilt = element && element->IsActiveInHierarchy() && IsBehindAnotherScreen(*element, finger.Position());
  }
}

void Tap(std::string_view path, Handle<SceneObject> root) {
  WaitUntil(
      std::string(path) + " to be shown", [&] { return bool(FindShown(path, root)); }, patience);
  Tap(FindShown(path, root));
}

void Slide(Slider& slider, float value) {
  Reach(slider.Object());
  Drag(slider.PointOf(slider.Value()), slider.PointOf(value));
}

}  // namespace playtest
