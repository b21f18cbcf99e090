/*
 * Covers how events reach their handlers: once per registration, only while the owner lives, and
 * with changes made during a trigger held back until the next. The tests join what was heard into
 * a string or list, so that both count and order show.
 */
#include "foundation/events/EventDispatcher.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Ear : engine::Tracked {
  void OnTip(const std::string& tip) { heard += tip; }
  std::string heard;
};

void Tip(const char* tip) { EventDispatcher::TriggerEvent(E_MessageType::ShowTips, tip); }

}  // namespace

TEST(EventBus, AHandlerIsCalledAsOftenAsItIsRegisteredAndNeverAfterItsOwnerIsGone) {
  Ear ear;
  auto other = std::make_unique<Ear>();
  EventDispatcher::AddListener(E_MessageType::ShowTips, other.get(), [](const std::string&) { FAIL(); });
  for (int i = 0; i < 2; ++i) EventDispatcher::AddListener(E_MessageType::ShowTips, &ear, &Ear::OnTip);
  other.reset();

  for (const char* tip : {"a", "b", "c"}) {
    Tip(tip);
    EventDispatcher::TriggerEvent(E_MessageType::ShowTipsString, "another event with the same values");
    // Each removal takes off one of the two registrations: a is heard twice, b once and c not at
    // all.
    EventDispatcher::RemoveListener(E_MessageType::ShowTips, &ear, &Ear::OnTip);
  }
  EXPECT_EQ(ear.heard, "aab");
}

TEST(EventBus, ChangesDuringATriggerCountFromTheNext) {
  Ear removed, added;
  EventDispatcher::AddListener(E_MessageType::ShowTips, [&](const std::string&) {
    // During a, removed is still called and added is not. During b a second registration of added
    // is made, which does not count yet, so b is heard once.
    EventDispatcher::RemoveListener(E_MessageType::ShowTips, &removed, &Ear::OnTip);
    EventDispatcher::AddListener(E_MessageType::ShowTips, &added, &Ear::OnTip);
  });
  EventDispatcher::AddListener(E_MessageType::ShowTips, &removed, &Ear::OnTip);
  Tip("a");
  Tip("b");
  EXPECT_EQ(removed.heard, "a");
  EXPECT_EQ(added.heard, "b");
}

TEST(EventBus, AFailingHandlerIsLoggedAndTheNextStillRuns) {
  std::vector<int> ran;
  for (const int number : {1, 2, 3}) {
    EventDispatcher::AddListener(E_MessageType::UpdateProductPrice, [&, number](int, float) {
      // Throws before the push, so 2 is missing from the list while 3 still follows.
      if (number == 2) throw engine::Error("no label");
      ran.push_back(number);
    });
  }
  EventDispatcher::TriggerEvent(E_MessageType::UpdateProductPrice, 4, 2.5f);
  EXPECT_THAT(ran, ElementsAre(1, 3));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("【2】参数类型 【int】【float】"), HasSubstr("no label")));
}
