/*
 * Runs the hired cashier's shift as a coroutine and keeps the hire in a saved record.
 * HandleWorkProcess walks the figure to the counter, where a loop takes the shop clock's work time
 * off the hire once a frame, then walks it to the door, deletes the record and sends it home. The
 * nav obstacles and the checkout's automatic state are switched in step with the walk, so the
 * order of those calls matters. OnUpdate works beside the coroutine and holds the figure on its
 * spot while a target is set.
 */
#include "npc/staff/Npc_Cashier.h"

#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Volume.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/PlayerReach.h"
#include "foundation/player/UnlockData.h"
#include "foundation/saves/SavedRecords.h"
#include "foundation/tools/Logging.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/Npc_Dressed.h"
#include "npc/body/PersonAnimation.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

namespace {

enum RecordPart { sexPart, outfitPart, timePart, partCount };
// The counter's obstacles, a bit for each.
enum NavDoors { allOpen = 0, withoutCashier = 1, withCashier = 2 };

constexpr float outlineWidth = 10;
constexpr int saveEveryUnits = 5;
constexpr float settleShareEachFrame = 0.3f;
constexpr int cashierOffer = 0;

void OfferAnotherOnFirstDay() {
  if (TimeManager::Instance()->PlayDays() != 0 || UnlockData::CheckServerLockByName(ServiceName::cashier)) return;
  UIManager::Instance()->ShowUI(E_UiId::TempHireCashier);
  EventDispatcher::TriggerEvent(E_MessageType::OnSetTempHireWoker, cashierOffer);
}

}  // namespace

std::optional<Npc_Cashier::SavedHire> Npc_Cashier::LoadCashierData() {
  const auto hire = GameTool::ReadSaved<SavedHire>(WOKER_SAVE_DATA_KEY, [](std::string_view text) {
    const std::vector<std::string> parts = Split(text, ';');
    // The number of parts is tested before one is indexed, so a record cut short becomes nullopt
    // instead of a read past the end.
    const std::optional<int> sex = parts.size() == partCount ? ParseInt(parts[sexPart]) : std::nullopt;
    // In all its width, so that a time beyond every int is damage and not a time cut down to one that looks right.
    const std::optional<int64_t> time = parts.size() == partCount ? ParseInt64(parts[timePart]) : std::nullopt;
    const bool reachable = sex && (*sex == 0 || *sex == 1) && time && reach::workingTime.Holds(*time);
    return reachable ? std::optional(SavedHire{*sex, parts[outfitPart], static_cast<int>(*time)}) : std::nullopt;
  });
  // Used up: it was saved in the last frame of the hire.
  if (hire && hire->remainingTime <= 0) GameTool::DeleteKey(WOKER_SAVE_DATA_KEY);
  return hire && hire->remainingTime > 0 ? hire : std::nullopt;
}

void Npc_Cashier::SaveWorkerData() const {
  // The order must match RecordPart. The cast drops the fraction: 12.9 is saved as 12, and 0.8 as
  // 0, which LoadCashierData takes as used up.
  GameTool::SetString(WOKER_SAVE_DATA_KEY, Format("{0};{1};{2}", myBrain->NpcType(), myBrain->Dressed()->DressedID(),
                                                  static_cast<int>(remainingWorkingTime)));
}

void Npc_Cashier::Initialization(Npc_Behaviour& body) {
  SetUp(body, E_ItemType::收银员, "item.woker.cashier", outlineWidth);
}

Routine Npc_Cashier::HandleWorkProcess() {
  // One who is hired again on the way out turns back at the door.
  do {
    co_await OnGotoTableProcess();
    co_await MoveProcess(ShopManager::instance->DoorPos());
  } while (remainingWorkingTime > 0);

  SettlementManager::instance->SetTableNavDoorState(withoutCashier);
  // Deleted after the serving loop has ended, since that loop writes the record again in its last
  // frames, with a time of 0.
  GameTool::DeleteKey(WOKER_SAVE_DATA_KEY);
  myBrain->GoBackHome();
  OfferAnotherOnFirstDay();
}

Routine Npc_Cashier::OnGotoTableProcess() {
  const Handle<SettlementManager> checkout = SettlementManager::instance;
  checkout->SetHasCashier(true);
  checkout->SetTableNavDoorState(allOpen);
  co_await MoveProcess(checkout->TableTransform().Position());

  targetPosTransform = checkout->TableTransform();
  myBrain->NavCtrl()->SetEnabled(false);  // Or it would step out from under the obstacle that guards its spot.
  myBrain->AniCtrl().SetInt(PersonAnimation::workType, PersonAnimation::serving);
  checkout->SetTableNavDoorState(withCashier);
  checkout->EnterAutoState();
  // QuitAutoState is not called while time is left. After that it is asked once a frame until it
  // agrees, and the cashier serves on meanwhile.
  while (remainingWorkingTime > 0 || !checkout->QuitAutoState()) {
    SpendTime();
    co_await NextFrame();
  }

  // Cleared before the walk to the door, or OnUpdate would keep pulling the figure back to the
  // counter.
  targetPosTransform = nullptr;
  myBrain->AniCtrl().SetInt(PersonAnimation::workType, PersonAnimation::idle);
  checkout->SetTableNavDoorState(allOpen);
}

void Npc_Cashier::SpendTime() {
  remainingWorkingTime = std::max(remainingWorkingTime - TimeManager::Instance()->WorkTime(), 0.0f);
  // Tests the whole part, so 10.9 down to 10.0 all save as 10, 9.9 does not save, and the next
  // write comes at 5.9.
  if (static_cast<int>(remainingWorkingTime) % saveEveryUnits == 0) SaveWorkerData();
}

void Npc_Cashier::OnUpdate() {
  if (!targetPosTransform) return;
  const Vec3 position = Object().Position();
  const Quat heading = FromEuler({0, targetPosTransform->Euler().y, 0});
  // Closes 30% of the gap a frame, so a gap of 1 shrinks to 0.7 and then 0.49. Normalizing stops
  // rounding errors from building up, as the result is the next frame's input.
  Object().SetPose(position + (targetPosTransform->Position() - position) * onTheLevel * settleShareEachFrame,
                   glm::normalize(glm::slerp(Object().Rotation(), heading, settleShareEachFrame)));
}
