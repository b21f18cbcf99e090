#include "playtest/player/ShopDay.h"

#include "npc/NpcManager.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Retries.h"
#include "playtest/player/Run.h"
#include "playtest/player/Shopkeeping.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/building/ActiveMark.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"

namespace playtest {

void OpenShop() {
  // The evening of a save that was left late may turn to night under the finger, and then the shop stays shut.
  const auto isSettled = [] { return ShopManager::isOpen || TimeManager::Instance()->IsNight(); };
  UseUntil(ShopManager::instance->Object().GetComponentInChildren<ActiveMark>(), "the shop to open", isSettled, 2);
}

bool IsDayOver() {
  return TimeManager::Instance()->IsNight() && NpcManager::instance->InShopNpcCount() == 0 &&
         SettlementManager::instance->QueueLength() == 0;
}

void StartNextDay() {
  constexpr int tries = 3;
  for (int attempt = 1;; ++attempt) {
    // The game refuses while customers shop, as those of a save do when they come back: they are served first.
    if (!IsDayOver()) WorkUntilClosing();
    AnswerPopups();
    Tap("下一天.btn");
    if (WaitFor([] { return ShownScreen(E_UiId::DailyCounter) || AnyPopupShown(); }, 10) &&
        ShownScreen(E_UiId::DailyCounter)) {
      break;
    }
    // A screen that opened by itself may have taken the tap, or a customer come back; with neither, the game said no.
    const bool excused = AnyPopupShown() || !IsDayOver();
    Expect(excused, "the daily settlement after Next day at the end of the day", FailureKind::Stuck);
    Expect(attempt < tries, "the daily settlement within three taps of Next day", FailureKind::Stuck);
    Count(Retry::NextDay, AnyPopupShown() ? Cause::Screen : Cause::Person);
  }
  AnswerPopups();
}

}  // namespace playtest
