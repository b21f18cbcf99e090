/*
 * Checks the way of a touch from the input queue to the handlers: which object is hit, which
 * events it hears and in what order, and when a touch is ignored. Small probe components append a
 * word for each event to one shared string, and a test compares that string after running frames.
 * Reading it through Heard also empties it, so each expectation covers what came since the last
 * one. The final test measures in real time how long a control must rest in view before it hears a
 * touch.
 */
#include <fmt/format.h>

#include "ScreenFixture.h"
#include "engine/Frame.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/PointerHandlers.h"
#include "engine/ui/input/PointerRouter.h"
#include "engine/ui/input/Seeing.h"

namespace {

using namespace engine;
using namespace test;
using Phase = input::PointerEvent::Phase;

// Shared by all probes and tests. What a test leaves unread would turn up in the next reading.
std::string heard;

class PressProbe : public Component, public PressHandler {
  void OnPointerDown(const PointerData&) override { heard += "down "; }
  void OnPointerUp(const PointerData&) override { heard += "up "; }
  void OnPointerClick(const PointerData&) override { heard += "click "; }
  void OnPointerExit(const PointerData&) override { heard += "exit "; }
};
ENGINE_COMPONENT(PressProbe);

class DragProbe : public Component, public DragHandler {
  void OnBeginDrag(const PointerData&) override { heard += "begin "; }
  void OnDrag(const PointerData& pointer) override { heard += fmt::format("drag{}:{} ", pointer.id, pointer.delta.x); }
  void OnEndDrag(const PointerData&) override { heard += "end "; }
};
ENGINE_COMPONENT(DragProbe);

class ClosesOnClick : public Component, public PressHandler {
  void OnPointerClick(const PointerData&) override { Object().SetActive(false); }
};
ENGINE_COMPONENT(ClosesOnClick);

class HoleOnTheLeft : public Component, public TouchFilter {
  // Points up to the middle of the 1920 wide screen fall through to whatever lies below.
  bool IsRaycastLocationValid(Vec2 point) const override { return point.x > 960; }
};
ENGINE_COMPONENT(HoleOnTheLeft);

class Pointers : public ScreenFixture {
 protected:
  static std::string Heard() { return std::exchange(heard, ""); }
  static std::string Hit(Vec2 offset) {
    const auto hit = pointers::HitAt(middle + offset);
    return hit ? hit->Name() : "nothing";
  }
};

TEST_F(Pointers, TheTopmostCatchingGraphicInsideItsMasksIsHit) {
  Show(R"(
- {name: Back, Rect: {size: 600}, Image: {color: clear}}
- name: Window
  Rect: {size: 200}
  RectMask: {}
  CanvasGroup: {}
  children: [{name: Wide, Rect: {size: [1000, 100]}, Image: {}}]
- {name: Decoration, Rect: {size: 600}, Image: {catchesTouches: false}}
- {name: Hidden, active: false, Rect: {size: 600}, Image: {}}
- {name: Shrunk, scale: 0, Rect: {size: 600}, Image: {}}
- {name: Overlay, active: false, Rect: {anchor: fill}, Image: {}, HoleOnTheLeft: {}}
)");
  // Decoration, Hidden and Shrunk lie above Window at this point but catch nothing: one declines
  // touches, one is inactive, one has no size.
  EXPECT_EQ(Hit({50, 0}), "Wide");
  // Wide reaches to 500, but its parent's mask ends at 100, so the touch goes to Back, which
  // catches although its colour is clear. Back itself ends at 300.
  EXPECT_EQ(Hit({200, 0}), "Back");
  EXPECT_EQ(Hit({400, 0}), "nothing");

  Named("Overlay").SetActive(true);
  EXPECT_EQ(Hit({50, 0}), "Overlay");
  EXPECT_EQ(Hit({-50, 0}), "Wide");
  // Overlay, Wide and Back: the list goes on below the topmost hit.
  EXPECT_EQ(pointers::AllHitsAt(middle + Vec2(50, 0)).size(), 3u);

  // The group takes its whole subtree out of hit testing, so Wide no longer catches.
  Get<CanvasGroup>("Window").blocksTouches = false;
  EXPECT_EQ(Hit({-50, 0}), "Back");
}

TEST_F(Pointers, EventsComeInOrderWithOneDragForEachFingerInAFrame) {
  // The image that is hit is a child without handlers; the events must climb to its parent, which
  // has both probes.
  Show("- {Rect: {size: 600}, PressProbe: {}, DragProbe: {}, children: [{Rect: {anchor: fill}, Image: {}}]}");
  // Eight pixels are too few to begin a drag, so this remains a click.
  Swipe(middle, middle + Vec2(8, 0));
  EXPECT_EQ(Heard(), "down up click exit ");

  Swipe(middle, middle + Vec2(100, 0), 2);
  // One object takes both the press and the drag here, so the press is kept and still clicks at
  // the end.
  EXPECT_EQ(Heard(), "down begin drag0:50 drag0:50 up click end exit ");

  Press(middle, 1);
  Press(middle, 2);
  // Each finger moves to 30 and then to 60 before a frame runs. The moves are merged, so each
  // finger hears one drag with the full 60.
  for (const float x : {30.0f, 60.0f}) {
    input::PushPointer({1, Phase::Move, middle + Vec2(x, 0)});
    input::PushPointer({2, Phase::Move, middle - Vec2(x, 0)});
  }
  RunFrames(2);
  EXPECT_EQ(Heard(), "down down begin drag1:60 begin drag2:-60 ");
}

TEST_F(Pointers, APressIsNoClickOnceItSlidesOffIsCancelledOrIsDraggedAway) {
  Show(R"(
- {name: Alone, Rect: {at: [-400, 0]}, Image: {}, PressProbe: {}}
- {Rect: {size: 400}, DragProbe: {}, children: [{Rect: {anchor: fill}, Image: {}, PressProbe: {}}]}
)");
  // Alone has no drag handler, so leaving it is what spoils the click: exit comes before up.
  const Vec2 alone = PointOn(Named("Alone"));
  Swipe(alone, alone + Vec2(0, 200));
  EXPECT_EQ(Heard(), "down exit up ");

  Press(alone);
  // A cancelled touch still gets its up and exit, so a handler can undo its pressed state, but no
  // click.
  input::ReleaseAll();
  RunFrames();
  EXPECT_EQ(Heard(), "down up exit ");

  Swipe(middle, middle + Vec2(40, 0), 1);
  // The drag belongs to the parent and the press to the child. When the drag begins the press is
  // taken away, with up and exit sent before the first drag.
  EXPECT_EQ(Heard(), "down begin up exit drag0:40 end ");
}

TEST_F(Pointers, WhatIsHiddenOrDestroyedUnderAFingerHearsNoMore) {
  Show("- {name: Key, Rect: {size: 600}, Image: {}, PressProbe: {}, DragProbe: {}}");
  Press(middle);
  Named("Key").SetActive(false);
  RunFrames();
  // Being active again by the time of the release does not revive the press: no up and no click
  // follow.
  Named("Key").SetActive(true);
  Release(middle);
  EXPECT_EQ(Heard(), "down ");

  // The key has just reappeared and would ignore a press until it has been in view long enough.
  WaitToBeSeen();
  Press(middle);
  Named("Key").Destroy();
  RunFrames();
  MoveFinger(middle + 100.0f);
  Release(middle);
  EXPECT_EQ(Heard(), "down ");
}

TEST_F(Pointers, ATouchThatNoScreenCatchesReachesTheRaycastersLayers) {
  Show("- {name: Panel, Rect: {}, Image: {}}");
  Make(R"(
children:
  - {Camera: {}, PointerRaycaster: {eventMask: [Posters]}}
  - {name: Shelf, at: [0, 0, 3], BoxCollider: {size: 1}}
  - {name: Poster, at: [0, 0, 6], layer: Posters, BoxCollider: {size: 1}, PressProbe: {}}
)");
  // Panel has no handler, yet it catches the touch and keeps it from the world behind.
  Tap(middle);
  EXPECT_EQ(Heard(), "");
  Named("Panel").SetActive(false);
  // Shelf is nearer to the camera but not on the Posters layer, so the ray passes it and reaches
  // Poster.
  Tap(middle);
  EXPECT_EQ(Heard(), "down up click exit ");
}

// What the world may act on is decided where the finger lands, by the test that delivers it, and it holds even when
// the tap closes the screen before the frame's updates run.
TEST_F(Pointers, APressOnAScreenElementIsTheScreensAlone) {
  Show(R"(
- {name: Dialog, Rect: {size: 400}, Image: {}, ClosesOnClick: {}}
- {name: Decoration, Rect: {at: [-600, 0], size: 400}, Image: {catchesTouches: false}}
)");
  Make(R"(
children:
  - {Camera: {}, PointerRaycaster: {eventMask: [Posters]}}
  - {name: Poster, at: [0, 0, 6], layer: Posters, BoxCollider: {size: [20, 20, 1]}, PressProbe: {}}
)");
  const struct {
    Vec2 at;
    bool onScreen;
    std::string_view pressed;
  } taps[] = {{middle - Vec2(600, 0), false, "Poster"}, {middle, true, "Dialog"}, {middle, false, "Poster"}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.pressed);
    input::PushPointer({0, Phase::Down, tap.at});
    input::PushPointer({0, Phase::Up, tap.at});
    RunFrames();
    ASSERT_EQ(pointers::Presses().size(), 1u);
    EXPECT_EQ(pointers::Presses()[0].onScreen, tap.onScreen);
    ASSERT_TRUE(pointers::Presses()[0].pressed);
    EXPECT_EQ(pointers::Presses()[0].pressed->Name(), tap.pressed);
  }
  EXPECT_FALSE(Named("Dialog").IsActiveSelf());
  // The list covers a single frame: one without touches leaves it empty.
  RunFrames();
  EXPECT_TRUE(pointers::Presses().empty());
}

// A person taps only what has come to rest where they see it, and has been there a moment: a quarter second of true
// time, however long the frames last and however fast the game's own time runs.
TEST_F(Pointers, AControlHearsNoTouchUntilItHasStoodInViewForAQuarterSecond) {
  Show(R"(
- {name: Key, active: false, Rect: {size: 300}, CanvasGroup: {}, Image: {}, PressProbe: {}}
- {name: Pulse, Rect: {at: [-700, 0], size: 200}, Image: {}, PressProbe: {}}
)");
  SceneObject& key = Named("Key");
  RectTransform& place = *key.GetRect();
  CanvasGroup& group = Get<CanvasGroup>("Key");
  // Each brings the key in, and answers the tween that it rests at the end of, if any.
  const std::pair<const char*, std::function<Tween()>> entrances[] = {
      {"appears", [] { return Tween(); }},
      {"slides",
       [&] {
         place.SetAnchoredPosition({300, 0});
         return tween::MoveAnchoredTo(place, {0, 0}, 0.5f);
       }},
      {"grows",
       [&] {
         key.SetLocalScale(Vec3(0.2f));
         return tween::ScaleTo(key, Vec3(1), 0.5f);
       }},
      {"fades",
       [&] {
         group.alpha = 0;
         return tween::FadeTo(group, 1, 0.5f);
       }},
  };
  struct Pace {
    float frameSeconds;
    float gameSpeed;
  };
  // An ordinary pace, frames of 0.15 s, and a game four times as fast, where a quarter second of
  // game time would be over after 0.0625 s of real time.
  for (const Pace pace : {Pace{1.0f / 60, 1}, Pace{0.15f, 1}, Pace{1.0f / 60, 4}}) {
    time::SetScale(pace.gameSpeed);
    for (const auto& [name, enter] : entrances) {
      SCOPED_TRACE(fmt::format("{} in frames of {} s at {} times", name, pace.frameSeconds, pace.gameSpeed));
      key.SetActive(true);
      // A linear ease keeps the change even up to the last frame. One that slows down could look
      // like rest before the tween is done.
      const Tween entrance = enter().Eased(Ease::Linear);
      std::optional<double> atRest;
      if (entrance.IsDone()) atRest = time::RealNow();
      double landedAfter = 0;
      // Taps again and again until one is heard. Both frames of a tap run before Heard is read, so
      // its up and click do not spill into the next round.
      while (Heard().empty()) {
        // Taken before the press is queued, so after the loop it is the time at which the heard
        // tap landed.
        landedAfter = time::RealNow();
        input::PushPointer({0, Phase::Down, middle});
        RunFrame(pace.frameSeconds);
        input::PushPointer({0, Phase::Up, middle});
        RunFrame(pace.frameSeconds);
        // The tween is looked at after the second frame of a tap, so its end is dated back to
        // before that frame.
        if (!atRest && entrance.IsDone()) atRest = time::RealNow() - pace.frameSeconds;
      }
      // A tap heard while the control was still moving leaves this empty and stops the test.
      ASSERT_TRUE(atRest);
      EXPECT_GE(landedAfter - *atRest, pointers::seeingSeconds - 0.001);
      // A frame to be shown, one more to reach the quarter second, and the two of a tap.
      EXPECT_LE(landedAfter - *atRest, pointers::seeingSeconds + 4 * pace.frameSeconds + 0.001);
      // Hiding the key makes the next entrance begin its wait anew.
      key.SetActive(false);
    }
  }

  // A control that never comes to rest is never held back for it.
  time::SetScale(1);
  // The scale swings between 1 and 1.1 without end, so a rule that demanded complete rest would
  // lock this control for good.
  tween::ScaleTo(Named("Pulse"), Vec3(1.1f), 0.3f).BackAndForth();
  RunSeconds(0.5f);
  Tap(PointOn(Named("Pulse")));
  EXPECT_THAT(Heard(), testing::HasSubstr("click"));
}

}  // namespace
