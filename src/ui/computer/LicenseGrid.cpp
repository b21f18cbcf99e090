/*
 * Decides whether a permit is owned, buyable or locked, and sells it. Init must run first, as
 * CheckState compares the level and type it stores with the player's; GoBuy calls CheckState again
 * to show the result.
 */
#include "ui/computer/LicenseGrid.h"

#include "engine/ui/Text.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "ui/computer/RowParts.h"

using namespace engine;

ENGINE_COMPONENT(LicenseGrid);

void LicenseGrid::Init(int buyID) {
  // Fill sets the type and name that the object's name below is made of.
  Fill(buyID, "需求解锁等级.text");
  _LThisLevel = UnlockData::ReadInt(buyID, "level");
  RowParts::Label(Object(), "Level").SetText(ToText(_LThisLevel));
  Object().SetName(Format("({0}){1}_Lv.{2}", _Ltype, _Lname, _LThisLevel));
}

OfferGrid::State LicenseGrid::CheckState() {
  // How far this permit lies above the level reached in its type. With level 1 reached, a level 3
  // permit is 2 ahead and waits for the one before it; a level 2 permit is 1 ahead and depends on
  // the shop level alone.
  const int levelsAhead = _LThisLevel - UnlockData::LevelOnThisTime(_Ltype);
  if (UnlockData::CheckLicenseHasBuy(_LID) || _LRequestLevel == 0) {
    SetButtonState(State::Owned);
  } else if (levelsAhead > 1) {
    ShowLocked("ui.商店.许可证.btn.上个许可证未解锁");
  } else if (DataManager::GetCurrentLevel() < _LRequestLevel) {
    ShowLockedByLevel();
  } else {
    // At no step ahead the button keeps the state it had.
    SetButtonState(levelsAhead == 1 ? State::Buyable : OnTimeState());
  }
  return OnTimeState();
}

void LicenseGrid::GoBuy() {
  if (_LValue > DataManager::GetCurrentMoney()) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.资金不足");
  }
  DataManager::AddMoney(-_LValue, PurchaseScene());
  UnlockData::UnlockLicense(_LID, _Ltype);
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.订单确认");
  CheckState();
}
