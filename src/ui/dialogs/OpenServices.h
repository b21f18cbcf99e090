#pragma once

#include "foundation/events/EventDispatcher.h"
#include "ui/framework/UIManager.h"

// Opens the shop computer at its services page.
inline void OpenServices() {
  constexpr int servicesPage = 2;
  UIManager::Instance()->ShowUI(E_UiId::Shop);
  EventDispatcher::TriggerEvent(E_MessageType::SwitchShopPage, servicesPage);
}
