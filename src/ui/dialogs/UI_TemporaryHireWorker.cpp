/*
 * Offers a worker and sends its one try button down two paths, depending on the day. On the first
 * day HireForADay runs as the callback of a rewarded video; later the button opens the services
 * instead. SetHireType stores the kind that came with the event, which chooses both the picture
 * and the worker; a value other than 0 or 1 shows neither picture and hires nobody.
 */
#include "ui/dialogs/UI_TemporaryHireWorker.h"

#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/UnlockData.h"
#include "npc/NpcManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "ui/dialogs/OpenServices.h"

ENGINE_COMPONENT(UI_TemporaryHireWorker);

namespace {

constexpr int cashier = 0;
constexpr int porter = 1;

bool IsFirstDay() { return TimeManager::Instance()->PlayDays() <= 0; }

}  // namespace

void UI_TemporaryHireWorker::UIInit() {
  BindButton("give_up_btn", {this, &UI_TemporaryHireWorker::HideThis});
  // The day is looked up at each click, not when the button is bound.
  BindButton("try_btn", {this, [this] { IsFirstDay() ? OnNeedHireWokerByWatchAd() : OnGoShopBtnClick(); }});
  BaseUI::UIInit();
}

void UI_TemporaryHireWorker::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::OnSetTempHireWoker, this, &UI_TemporaryHireWorker::SetHireType);
}

void UI_TemporaryHireWorker::ShowUI() {
  // Returning before the base call leaves the screen inactive, with no state event sent.
  if (UnlockData::CheckServerLockByName(ServiceName::cashier)) return;
  FindObject("introduction_text")->SetActive(IsFirstDay());
  FindObject("ad_icon_logo")->SetActive(IsFirstDay());
  FindObject("introduction_unlock_text")->SetActive(!IsFirstDay());
  BaseUI::ShowUI();
}

void UI_TemporaryHireWorker::SetHireType(int type) {
  hireType = type;
  FindObject("cashier")->SetActive(type == cashier);
  FindObject("remover")->SetActive(type == porter);
}

void UI_TemporaryHireWorker::OnNeedHireWokerByWatchAd() {
  // The screen stays open until the callback, which closes it and then hires.
  GameTool::SdkRewordAD("temporary_hire_cashier", {this, [this] { HireForADay(); }});
}

void UI_TemporaryHireWorker::HireForADay() {
  HideThis();
  if (hireType == porter) NpcManager::instance->CreateRemover(GameDefine::OneDayTime);
  if (hireType == cashier) NpcManager::instance->CreateCashierNpc(NpcManager::anySex, "", GameDefine::OneDayTime);
}

void UI_TemporaryHireWorker::OnGoShopBtnClick() {
  HideThis();
  OpenServices();
}
