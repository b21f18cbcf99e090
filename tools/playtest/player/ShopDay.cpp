#include "playtest/player/ShopDay.h"

#include "npc/NpcManager.h"
#include "playtest/player/Popups.h"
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
  if (ShopManager::isOpen || TimeManager::Instance()->IsNight()) return;
  Use(ShopManager::instance->Object().GetComponentInChildren<ActiveMark>());
  WaitUntil("the shop to open", [] { return ShopManager::isOpen; });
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
    if (WaitFor([] { return bool(ShownScreen(E_UiId::DailyCounter)); }, 10)) break;
    Expect(attempt < tries, "the daily settlement");
  }
  AnswerPopups();
}

}  // namespace playtest
