/*
 * On start it looks up the wheel's activity controller and reads the level once for its side
 * effect, or logs an error when the activity can't be found.
 */
#include "shopfloor/boxes/PrizeWheelItem.h"

#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"

ENGINE_COMPONENT(PrizeWheelItem);

void PrizeWheelItem::OnCreate() {
  myNameID = "item_prizeWheel";
  BaseItem::OnCreate();
}

void PrizeWheelItem::OnStart() {
  engine::Handle<PrizeWheelActivityController> controller;
  if (!ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, controller)) {
    return ItemLog("活动控制脚本获取失败", LogLevel::Error);
  }
  controller->ActivityLevel();  // The first read unlocks a new player's wheel.
}
