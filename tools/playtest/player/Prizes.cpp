/*
 * Listens for on-screen tips while a PrizeWatch lives, and adds up in cents the money of each
 * contest prize announced.
 */
#include "playtest/player/Prizes.h"

#include "engine/text/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "liveops/contest/ProfitActivityController.h"
#include "shopfloor/checkout/Cash.h"

namespace playtest {

PrizeWatch::PrizeWatch() { EventDispatcher::AddListener(E_MessageType::ShowTipsString, this, &PrizeWatch::OnTip); }

PrizeWatch::~PrizeWatch() { EventDispatcher::RemoveListener(E_MessageType::ShowTipsString, this, &PrizeWatch::OnTip); }

void PrizeWatch::OnTip(const std::string& text) {
  const std::string contestOver = LocalizationManager::Instance()->GetGameString("tips.活动.利润活动结束");
  for (int rank = 1; rank <= ProfitActivityController::Max_Player_Count; ++rank) {
    // Finds the rank by filling the localized tip with each rank in turn until the text is
    // identical; a tip that matches none adds nothing. The energy part of the reward is left out.
    if (engine::Format(contestOver, rank) != text) continue;
    int money = 0, energy = 0;
    ProfitActivityController::GetReward(rank, money, energy);
    cents += cash::ToCents(static_cast<float>(money));
    return;
  }
}

}  // namespace playtest
