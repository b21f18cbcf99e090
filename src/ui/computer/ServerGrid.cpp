/*
 * Turns a table row into a service card, works out the state that the card shows, and carries out
 * the purchase. Init has to come first, because CheckState and GoBuy work with the ID, name and
 * price that Fill reads. GoBuy starts the effect and takes the energy at the end.
 */
#include "ui/computer/ServerGrid.h"

#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "shopfloor/clock/TimeManager.h"
#include "ui/computer/RowParts.h"

using namespace engine;

ENGINE_COMPONENT(ServerGrid);

void ServerGrid::Init(int buyID) {
  Fill(buyID, "需求解锁条件.text");
  RowParts::Label(Object(), "Description").SetKey("ui.shop.service." + _Lname);
  Object().SetName(_Lname);
}

OfferGrid::State ServerGrid::CheckState() {
  int neededLevel, neededDays;
  const LicenseState state = UnlockData::CheckLicenseState(_LID, neededLevel, neededDays);
  if (state != LicenseState::Locked) {
    SetButtonState(state == LicenseState::Bought ? State::Owned : State::Buyable);
  } else if (DataManager::GetCurrentLevel() < neededLevel) {
    ShowLockedByLevel();
  } else if (TimeManager::Instance()->PlayDays() < neededDays) {
    // With neededDays at 3 and PlayDays() at 2 the card is locked and names day 4.
    ShowLocked("ui.商店.许可证.btn.需求天数", neededDays + 1);  // The player counts days from 1.
  } else {
    SetButtonState(State::Locked);  // A row with no condition at all, which the table's reader reports.
  }
  return OnTimeState();
}

void ServerGrid::GoBuy() {
  // Drops a fraction, so 7.9 costs 7; the check and the charge share this whole number.
  const int price = static_cast<int>(_LValue);
  if (!DataManager::CheckEnergyCanAfford(price)) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.体力不足");
  }
  if (_Lname == ServiceName::clearBoxes) {
    EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.订单确认");
    EventDispatcher::TriggerEvent(E_MessageType::ClearAllEmptyBox);
    AudioManager::Instance()->PlayFXAudio("扔垃圾（消耗体力扔垃圾）", {}, 1, 7);
  } else {
    UnlockData::UnlockLicense(_LID, _Ltype);
    EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.订单确认");
    // Reads the state again, so that the card follows the unlock at once.
    CheckState();
  }
  DataManager::AddEnergy(-price, PurchaseScene());
}
