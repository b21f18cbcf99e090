/*
 * Plays keyframed clips, written as YAML, on small object trees and compares poses, fields and
 * events with values worked out by hand. Animation plays clips by name or on being enabled, while
 * Animator chooses and blends them through a graph of states and parameters. The Lantern component
 * is the target for both: its glow is driven as a field, and its Note method records the events in
 * the order they arrive.
 */
#include "engine/motion/Animation.h"
#include "engine/motion/Animator.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;
using testing::HasSubstr;

class Lantern : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("glow", glow);
    fields("Note", this, &Lantern::Note);
  }
  void Note(const std::string& text) { notes += text; }

  Color glow;
  std::string notes;
};
ENGINE_COMPONENT(Lantern);

TEST(AnimationTest, DrivesPosesSwitchesAndFieldsAndLeavesItsLastFrame) {
  SceneObject& lamp = test::Make(R"(
    Lantern: {}
    Animation:
      playOnEnable: true
      clips:
        - ease: linear
          tracks:
            .: {Lantern.glow: {0: "#000000", 1: "#FF0000"}}
            Wick: {turn: {0: 0, 1: [0, 400, 0]}, at: {0: 0, 1: {to: [4, 0, 0], ease: inQuad}}, active: {0: false, 0.75: true}}
    children: [{name: Glass, children: [{name: Wick}]}])");
  const auto wick = lamp.FindDescendant("Wick");
  const auto animation = lamp.GetComponent<Animation>();
  // No frame has run yet, so the first key must already have been applied on enabling.
  EXPECT_FALSE(wick->IsActiveSelf());

  test::RunSeconds(0.5f, 0.25f);
  // Halfway from 0 to 400 degrees is 200: the angles themselves are blended, as the short way
  // round would give 20. The inQuad move has covered 0.5 * 0.5 of its 4 units, and the switch
  // holds its earlier key until 0.75.
  EXPECT_NEAR(wick->Euler().y, 200, 0.01f);
  EXPECT_EQ(wick->Position().x, 1);
  EXPECT_FALSE(wick->IsActiveSelf());
  EXPECT_EQ(lamp.GetComponent<Lantern>()->glow, (Color{0.5f, 0, 0, 1}));

  // Going inactive partway puts the pose back to the start, unlike Stop after the end, which
  // leaves the last frame standing. Enabling starts the clip afresh.
  lamp.SetActive(false);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(wick->Position().x, 0);
  lamp.SetActive(true);
  test::RunSeconds(1.1f);
  animation->Stop();
  EXPECT_EQ(wick->Position().x, 4);
  EXPECT_TRUE(wick->IsActiveSelf());
}

TEST(AnimationTest, EventsFireOnceARoundHoweverLongTheFrames) {
  SceneObject& lamp = test::Make(R"(
    local:
      notes: {events: {0: {call: Note, value: a}, 0.05: Unheard, 0.1: {call: Note, value: b}}}
    Lantern: {}
    children:
      - Animation: {clips: [{use: notes, name: Once}, {use: notes, name: Loop, loop: true}]})");
  const auto animation = lamp.GetComponentInChildren<Animation>();
  // The last event makes the clip 0.1 s long. In 0.25 s the loop passes a at 0, b and a at 0.1,
  // and b and a at 0.2, hence "ababa". A single frame of 0.25 s spans all of it and must still
  // fire them in that order. The Lantern sits on the parent of the object that plays.
  for (const float frame : {0.01f, 0.25f}) {
    std::string& notes = lamp.GetComponent<Lantern>()->notes = "";
    animation->Play("Once");
    test::RunSeconds(0.25f, frame);
    EXPECT_FALSE(animation->IsPlaying());
    animation->Play("Loop");
    test::RunSeconds(0.25f, frame);
    EXPECT_EQ(notes, std::string("ab") + "ababa");
  }
}

TEST(AnimationTest, MistakesNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {{"{tilt: 1}", "'tilt' is no property"},
                                                       {"{Lantern.notes: 1}", "Lantern has no number"},
                                                       {"{at: {1: 0, 0.5: 1}}", "must rise"},
                                                       {"{at: {cycle: [0, 1]}}", "a length"}};
  for (const auto& [track, complaint] : cases) {
    EXPECT_THAT([&] { Read<Clip>(DataNode::ParseYaml("tracks:\n  Wick: " + track, "Bad")); },
                testing::ThrowsMessage<AssetError>(testing::AllOf(HasSubstr("Bad:2"), HasSubstr(complaint))));
  }
  // A broken clip asset does not throw out of Make or Play; it leaves one entry in the error log.
  test::WriteAsset("Bad.clip.yaml", "tracks:\n  Wick: {scale: 2}");
  test::Make("Animation: {clips: [Bad]}").GetComponent<Animation>()->Play("Bad");
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Bad.clip.yaml:2")));
}

TEST(AnimatorTest, FadesBlendsAndCoversItsLayers) {
  SceneObject& figure = test::Make(R"(
    Lantern: {}
    Animator:
      graph:
        parameters: {Gait: int, Load: float, Wave: trigger}
        layers:
          - states:
              Stand: {next: [{to: Walk, when: {Gait: 1}, fade: 1}]}
              Walk:
                play:
                  blend: Load
                  among:
                    0: {length: 1, loop: true, tracks: {Leg: {at: [4, 0, 0]}}, events: {0.6: {call: Note, value: s}}}
                    1: {length: 1, loop: true, tracks: {Leg: {at: [8, 0, 0]}}, events: {0.6: {call: Note, value: S}}}
          - states:
              Nothing: {}
              Wave: {play: {length: 2, tracks: {Arm: {scale: 3}}}, covers: true, next: [{to: Nothing, atEnd: true}]}
            fromAny: [{to: Wave, when: Wave}]
    children: [{name: Leg, at: [2, 0, 0]}, {name: Arm}])");
  const auto animator = figure.GetComponent<Animator>();
  const auto expectPose = [&](float after, float leg, float arm) {
    test::RunSeconds(after, 0.125f);
    EXPECT_THAT(figure.Child(0).Position(), IsNear(Vec3(leg, 0, 0), 1e-4f));
    EXPECT_THAT(figure.Child(1).LocalScale(), IsNear(Vec3(arm), 1e-4f));
  };
  expectPose(0.25f, 2, 1);
  animator->SetInt("Gait", 1);
  // Half of the one-second fade lies between the leg's own 2 and the 4 of the clip at Load 0,
  // which gives 3.
  expectPose(0.5f, 3, 1);
  animator->SetFloat("Load", 0.75f);
  // The fade is over, and Load 0.75 weighs the clips as 4 * 0.25 + 8 * 0.75 = 7.
  expectPose(1.5f, 7, 1);
  animator->SetTrigger("Wave");
  // The covering layer hides the walk altogether: the leg falls back to its own 2 instead of
  // keeping 7, and returns once Wave has reached its end.
  expectPose(2, 2, 3);
  expectPose(0.5f, 7, 1);
  // Walk passed 0.6 and 1.6 before the wave, both with the heavier clip at Load 0.75, so only its
  // capital S is noted. While covered, the walk adds nothing.
  EXPECT_EQ(figure.GetComponent<Lantern>()->notes, "SS");
  EXPECT_THROW(animator->SetInt("Load", 1), Error);
}

}  // namespace
}  // namespace engine
