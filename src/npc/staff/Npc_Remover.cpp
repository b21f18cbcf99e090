/*
 * Drives the porter's hire as a loop that chooses its next step from what is in its hands: fetch a
 * box, bin an empty carton, unload at the chosen rack, or look for a rack. A step is a coroutine
 * that may end early, after which the loop judges the state anew. onHandBox and rl_targetRack
 * carry that state from step to step. The hire's time is charged by a repeated call beside the
 * loop, which has to be cancelled before the record is deleted. When a box, rack or trash can is
 * not to be found, the porter strolls.
 */
#include "npc/staff/Npc_Remover.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/GameTool.h"
#include "foundation/player/PlayerReach.h"
#include "foundation/saves/SavedRecords.h"
#include "npc/NpcManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/Npc_Dressed.h"
#include "npc/body/PersonAnimation.h"
#include "npc/body/PersonalSpace.h"
#include "npc/body/RandomSpot.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/boxes/TrashCan.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

using namespace engine;

namespace {

constexpr float outlineWidth = 2;
constexpr int porterUniform = 1;
constexpr float armsLength = 1;
constexpr Vec3 carryingPosition{0, 1.2f, 0.45f};

constexpr char settlement[] = "SettleWorkingTime";
constexpr float settleSeconds = 60;  // Each takes as many clock units off the hire.

constexpr float liftSeconds = 1;
constexpr float unloadInterval = 0.3f;
constexpr int mostFailedSearches = 3;

enum StrollArea { atRack, atTrashCan, here, areaCount };
constexpr float strollRadius = 4;
constexpr float shortestRest = 3, longestRest = 5;

}  // namespace

void Npc_Remover::Initialization(Npc_Behaviour& body, const Npc_Remover_Data& data) {
  SetUp(body, E_ItemType::搬运工, "item.woker.remover", outlineWidth);
  body.NavCtrl()->stoppingDistance = armsLength;
  body.Dressed()->SetUniformColor(porterUniform);
  // A record without time, such as the default of -1, starts no work here.
  if (data.remainingWorkingTime > 0) BeingHired(data.remainingWorkingTime);
  body.NpcLog("等待指令");
}

void Npc_Remover::Npc_Remover_Data::KeepInReach(GameTool::RecordReach& within) {
  within("sex", sex, GameTool::Reach<int>{-1, 1}, -1);
  within("remainingWorkingTime", remainingWorkingTime, reach::workingTime, -1.0f);
}

void Npc_Remover::SaveWorkerData() const {
  myBrain->NpcLog("数据存档");
  // Filled by position, so the values must follow the order of the fields in Npc_Remover_Data.
  GameTool::SaveDataObj(Npc_Remover_Data{myBrain->NpcType(), remainingWorkingTime, myBrain->Dressed()->DressedID()},
                        NPC_REMOVER_SAVE_DATA_KEY);
}

void Npc_Remover::SettleWorkingTime() {
  // The floor keeps an overdrawn hire at -1: 150 goes to 90, 30 and then -1, not -30.
  remainingWorkingTime = std::max(remainingWorkingTime - settleSeconds, -1.0f);
  SaveWorkerData();
}

void Npc_Remover::DeleteData() {
  GameTool::DeleteKey(NPC_REMOVER_SAVE_DATA_KEY);
  NpcManager::instance->OnRemoverLeaves();
  SettlementManager::instance->SetHasRemover(false);
}

// A discarded box counts as absent even while onHandBox still points to it. Ask here after a wait,
// since the box can go in the meantime.
Handle<MyBox> Npc_Remover::CarriedBox() const { return onHandBox && !onHandBox->IsDiscarded() ? onHandBox : nullptr; }

Routine Npc_Remover::HandleWorkProcess() {
  CallRepeatedly(settlement, settleSeconds, settleSeconds, &Npc_Remover::SettleWorkingTime);
  SettlementManager::instance->SetHasRemover(true);
  myBrain->NpcLog("开始工作流程");

  // Time that runs out with a box in hand does not stop the loop. It goes on until the box is
  // binned, put back or taken away.
  while (remainingWorkingTime > 0 || CarriedBox()) {
    if (!CarriedBox()) {
      co_await FetchBox();
    } else if (onHandBox->hasCount <= 0) {
      // Tested before the rack, so an empty carton goes to the trash can and never looks for a
      // shelf.
      co_await BinTheBox();
    } else if (rl_targetRack) {
      co_await Unload();
    } else {
      co_await FindRack();
    }
    // The step may have ended with the box gone, so the pose, the load and the target rack are
    // reset before the next choice.
    if (!CarriedBox()) EmptyHands();
  }

  myBrain->NpcLog("工作完成，回家");
  // Cancelled first, because a later SettleWorkingTime would save and so bring back the record
  // that DeleteData removes.
  CancelCalls(settlement);
  DeleteData();
  co_await MoveProcess(ShopManager::instance->DoorPosRandomRange());
  myBrain->GoBackHome();
}

Routine Npc_Remover::FetchBox() {
  myBrain->NpcLog("寻找可用箱子");
  const Handle<MyBox> box = boxChooser.FindOneBox(Object().Position());
  if (!box) {
    myBrain->NpcLog("等待可用箱子出现");
    co_await Wandering();
    co_return;
  }

  myBrain->NpcLog("前往箱子位置 (" + box->Object().Name() + ")");
  co_await MoveProcess(box->Object().Position());
  // The box may have been taken during the walk. The main loop then searches again from where the
  // porter stands.
  if (!BoxChooser::IsFree(box)) co_return;
  myBrain->NpcLog("拾取箱子中...");
  TakeTheBox(*box);
  co_await Seconds(liftSeconds);
}

void Npc_Remover::TakeTheBox(MyBox& box) {
  onHandBox = box;
  // Read before the box is moved into the hands, since ThrowTheBox walks back to this spot.
  takeBoxPos = box.Object().Position();
  // The box steps aside with the figure, and is not stretched by its build.
  box.Object().SetParent(Space().Object());
  Space().SetLoadAhead(carryingPosition.z);
  box.BeTakeByRemover(carryingPosition);
  myBrain->AniCtrl().SetInt(PersonAnimation::workType, PersonAnimation::carryingBox);
}

Routine Npc_Remover::FindRack() {
  myBrain->NpcLog("寻找空货架");
  rl_targetRack =
      RackManager::Instance()->GetTheEmptyRackLayoutByType(onHandBox->CanInRackType(), onHandBox->GoodsId());
  if (rl_targetRack) {
    myBrain->NpcLog("前往货架 (" + rl_targetRack->Object().Name() + ")");
    co_await MoveProcess(rl_targetRack->StandingPos());
    // The rack may have vanished during the walk. If it is still there, the main loop goes on to
    // Unload.
    if (rl_targetRack) myBrain->RoteFaceTarget(rl_targetRack->Object());
    co_return;
  }

  myBrain->NpcLog("等待空货架");
  co_await Wandering();
  // Two failures end with a stroll and another search. The third sets the count back to 0 and puts
  // the box back.
  if (++failedSearches < mostFailedSearches) co_return;
  failedSearches = 0;
  co_await ThrowTheBox();
}

Routine Npc_Remover::Unload() {
  myBrain->NpcLog("上货到 " + rl_targetRack->Object().Name());
  // A carton does not listen while its flaps are still moving.
  while (CarriedBox() && !onHandBox->IsOPen()) {
    onHandBox->SwitchBox();
    co_await Seconds(unloadInterval);
  }
  if (CarriedBox()) onHandBox->SetTargetStorage(rl_targetRack);
  while (CarriedBox() && onHandBox->UpGoods()) co_await Seconds(unloadInterval);
  // Dropped whether or not the box is empty. With goods left, the main loop looks for another
  // rack; with none, it bins the carton.
  rl_targetRack = nullptr;
}

Routine Npc_Remover::BinTheBox() {
  myBrain->NpcLog("处理空箱子");
  if (!trashCan) {
    myBrain->NpcLog("寻找垃圾桶");
    FindTransCan();
    if (!trashCan) co_await Wandering();
    // This pass just looks for the can. The carton is still in hand, so the main loop comes back
    // here and walks if one was found.
    co_return;
  }

  myBrain->NpcLog("前往垃圾桶 (" + trashCan->Object().Name() + ")");
  co_await MoveProcess(trashCan->Object().Position());
  if (!CarriedBox()) co_return;
  onHandBox->SetTargetTrashCan(trashCan);
  onHandBox->GoToTrashBox(true);
}

Routine Npc_Remover::ThrowTheBox() {
  myBrain->NpcLog("这箱子找不到地方，放回原位");
  co_await MoveProcess(takeBoxPos);
  myBrain->NpcLog("丢下箱子");
  // If BeThrow refuses, the box stays in hand and the main loop goes on looking for a rack.
  if (!CarriedBox() || !onHandBox->BeThrow()) co_return;
  // Must come before EmptyHands, which clears onHandBox.
  boxChooser.PassOver(onHandBox);
  EmptyHands();
  co_await Wandering();
}

void Npc_Remover::EmptyHands() {
  onHandBox = nullptr;
  rl_targetRack = nullptr;
  Space().SetLoadAhead(0);
  myBrain->AniCtrl().SetInt(PersonAnimation::workType, PersonAnimation::idle);
}

// Needs a PersonalSpace on the figure or below it, as the result is dereferenced without a test.
PersonalSpace& Npc_Remover::Space() const { return *Object().GetComponentInChildren<PersonalSpace>(); }

Routine Npc_Remover::Wandering() {
  const int area = random::Index(areaCount);
  if (area == atRack) wanderingTarget = RackManager::Instance()->GetRandomRackItem(wanderingTarget);
  if (area == atTrashCan && !trashCan) FindTransCan();

  Vec3 center = Object().Position();
  Handle<SceneObject> sight;
  std::string label = "当前位置附近";
  if (area == atRack && wanderingTarget) {
    center = wanderingTarget->StandingPos();
    sight = wanderingTarget->Object();
    label = "货架区域";
  } else if (area == atTrashCan && trashCan) {
    center = trashCan->Object().Position();
    sight = trashCan->Object();
    label = "垃圾桶区域";
  } else if (area != here) {
    // The chosen rack or can was not found. Without a can, for example, the stroll goes around the
    // last rack visited, or around the porter itself if there is none, and sight stays empty, so
    // it turns to nothing.
    if (wanderingTarget) center = wanderingTarget->StandingPos();
    label = "备用位置";
  }

  myBrain->NpcLog("摸鱼中 （" + label + "）");
  co_await MoveProcess(RandomSpotAround(center, strollRadius));
  if (sight) myBrain->RoteFaceTarget(sight);
  co_await Seconds(random::Between(shortestRest, longestRest));
}

void Npc_Remover::FindTransCan() {
  trashCan = TrashCan::Find();
  if (!trashCan) ItemLog("找不到垃圾桶");
}
