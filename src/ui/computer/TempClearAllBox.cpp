/*
 * Ties a button to a purchase that takes five energy and then sends the event for clearing the
 * empty boxes.
 */
#include "ui/computer/TempClearAllBox.h"

#include "engine/ui/widgets/Button.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"

using namespace engine;

ENGINE_COMPONENT(TempClearAllBox);

void TempClearAllBox::Describe(Fields& fields) { fields("Buy", Buy); }

void TempClearAllBox::OnCreate() { Buy->onClick.Add(this, &TempClearAllBox::Clear); }

void TempClearAllBox::Clear() {
  constexpr int energy = 5;
  // Too little energy ends the purchase here, before anything is charged or any clearing event is
  // sent.
  if (!DataManager::CheckEnergyCanAfford(energy)) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.体力不足");
  }
  DataManager::AddEnergy(-energy, "server-ClearLT");
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.订单确认");
  EventDispatcher::TriggerEvent(E_MessageType::ClearAllEmptyBox);
}
