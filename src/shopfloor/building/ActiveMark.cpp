/*
 * Runs the open/closed sign, with every change going through SwitchActiveState: a player's tap,
 * the clock's message and the state restored at start. That method keeps the two sign models, the
 * saved flag, ShopManager::isOpen and the displayed name in step, so isOpen shouldn't be set apart
 * from it. The models have to be bound by MarkObjectInit before the first switch, which uses both.
 */
#include "shopfloor/building/ActiveMark.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "tutorial/TutorialManager.h"

using namespace engine;

ENGINE_COMPONENT(ActiveMark);

namespace {

constexpr int whileOpen = 0;
constexpr int whileClosed = 1;
constexpr Vec3 colliderMargin{1.1f, 1.1f, 1.05f};

}  // namespace

void ActiveMark::OnStart() {
  if (!TimeManager::Instance()) return;
  MarkObjectInit();
  EventDispatcher::AddListener(E_MessageType::OneTimeChange, this, [this](int state) {
    if (state == 0) SwitchActiveState(false);
  });
  GetLocalizationAndListener("item.ActiveMark.Close",
                             {this, [this](const std::string& name) { SetMarkName(name, whileOpen); }});
  GetLocalizationAndListener("item.ActiveMark.Open",
                             {this, [this](const std::string& name) { SetMarkName(name, whileClosed); }});
  // Set before the restoring call below, which already counts as a first switch and can use up one
  // of the flags.
  firstTimeDoThis_Open = firstTimeDoThis_Close = TimeManager::Instance()->FirstTimeEnterGameToday();
  SwitchActiveState(GameTool::GetBool(SAVE_STATE_DATA_KEY_NAME));
}

void ActiveMark::MarkObjectInit() {
  for (const int index : {whileOpen, whileClosed}) {
    MarkObject& mark = marks[index];
    mark.gameObject = Object().Child(index);
    mark.outline = mark.gameObject->AddComponent<Outline>();
    mark.outline->color = index == whileOpen ? Color{1, 0, 0} : Color{0, 1, 0};
    mark.outline->SetEnabled(false);
  }
  FitCollider();
}

void ActiveMark::FitCollider() {
  const auto models = Object().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
  if (models.empty()) return;
  Vec3 total;
  for (const auto& model : models) total += model->WorldBounds().Size();
  Handle<BoxCollider> collider = GetComponent<BoxCollider>();
  if (!collider) collider = Object().AddComponent<BoxCollider>();
  // The box is the average of the models' sizes and does not enclose them all: widths of 1 and 3
  // give 2 * 1.1 = 2.2. Hidden models count too, so the result doesn't depend on which sign is
  // showing.
  collider->SetSize(total / static_cast<float>(models.size()) * colliderMargin);
}

void ActiveMark::SetMarkName(const std::string& name, int index) {
  marks[index].name = name;
  ShowName();
}

void ActiveMark::ShowName() {
  myName = marks[ShopManager::isOpen ? whileOpen : whileClosed].name;
  OnInfoChange();
}

void ActiveMark::SetLight(bool on) const {
  for (const MarkObject& mark : marks) {
    // There are no outlines until MarkObjectInit has run, and lighting the sign before that does
    // nothing.
    if (mark.outline) mark.outline->SetEnabled(on);
  }
}

void ActiveMark::LightDown() { SetLight(false); }

void ActiveMark::OnHandleByPlayer(PBehaviour& player) {
  BaseItem::OnHandleByPlayer(player);
  SwitchActiveState(!ShopManager::isOpen);
  // Read again after the switch, because at night the request to open ends with the shop closed.
  if (ShopManager::isOpen)
    TutorialManager::Instance()->Advance(E_TutorialState::引导开店, E_TutorialState::引导使用收银台);
}

void ActiveMark::SwitchActiveState(bool open) {
  TimeManager& clock = *TimeManager::Instance();
  ItemLog(fmt::format("切换状态到->【{}】", open ? "开店" : "关店"));
  if (open && clock.IsNight()) {
    ItemLog("无法在夜晚开店", LogLevel::Warning);
    // Goes one level deep at most, since a request to close skips this check. A refused opening
    // therefore still plays the sound and saves the closed state.
    return SwitchActiveState(false);
  }

  AudioManager::Instance()->PlayFXAudio("点击开店_关店", Object().Position());
  marks[whileOpen].gameObject->SetActive(open);
  marks[whileClosed].gameObject->SetActive(!open);
  GameTool::SetBool(SAVE_STATE_DATA_KEY_NAME, open);
  ShopManager::isOpen = open;
  ShowName();

  if (open) {
    clock.DayStart();
    TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::OpenTheDoor, 1);
  }
  // Picks one flag and clears it in the same step, so opening, closing and opening again reports
  // one "open" and one "close".
  if (std::exchange(open ? firstTimeDoThis_Open : firstTimeDoThis_Close, false)) {
    clock.ReportWithDays("Game", {{"game_action", open ? "open" : "close"}});
  }
}
