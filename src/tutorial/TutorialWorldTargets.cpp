// Marking things in the world, and taking the player to them.

#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/items/BaseItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"

using namespace engine;
using GameDefine::p_Control;

namespace {

// Finds an object in the scene, marks it with an outline and an arrow, and brings the player and
// the camera to it. Both searches end in OnFindTheTarget, which moves the mark from the old target
// to the new one. The walk and the camera then work from lookTarget, so a target has to be set
// before either. The walk is started without being waited for; SetCamLook is what holds the caller
// until both should be over.
constexpr float retrySleepTime = 0.01f;
constexpr float nameRetrySeconds = 0.5f;
constexpr Color markColor{0, 1, 0};
constexpr float markWidth = 10;
constexpr float arrowClearance = 0.2f;

// The axes turn with the target, so the player ends up at the same side of it however it is
// rotated.
Vec3 DirectionOf(TutorialManager::Side side, const SceneObject& target) {
  switch (side) {
    case TutorialManager::Side::MinusZ: return -target.Forward();
    case TutorialManager::Side::PlusZ: return target.Forward();
    case TutorialManager::Side::MinusX: return -target.Right();
    case TutorialManager::Side::PlusX: return target.Right();
  }
}

}  // namespace

Routine TutorialManager::WaitFindTheLookObjByTag(std::string tag) {
  while (!SceneObject::FindByTag(tag)) {
    GameTool::LogWarning(fmt::format("未能找到教程关注目标(tag)：{};{}后重试", tag, retrySleepTime));
    co_await Seconds(retrySleepTime);
  }
  OnFindTheTarget(SceneObject::FindByTag(tag));
}

Routine TutorialManager::WaitFindTheLookObjByName(std::string objName) {
  while (true) {
    // Comes before the search, so even an object that is present takes half a second to be found.
    // superMarketRoot must be set by then.
    co_await Seconds(nameRetrySeconds);
    if (const auto found = GameTool::FindTheChild(*superMarketRoot, objName)) co_return OnFindTheTarget(found);
    GameTool::LogWarning("未能找到教程关注目标：" + objName);
  }
}

Routine TutorialManager::FindTheLabel() {
  // Clears the old target first, so that it does not stay lit while the label is being searched
  // for.
  OnFindTheTarget(nullptr);
  co_await WaitFindTheLookObjByTag("GoodsLabel");
  lookTarget->GetComponent<Animation>()->Play("LabelHightLight");
  GameTool::LogWarning("找到标签：" + lookTarget->Name());
}

void TutorialManager::OnFindTheTarget(Handle<SceneObject> target) {
  // The light is switched through lookTarget, so the old target has to be unlit before it is
  // replaced. Passing null only clears.
  SetLightOnTheLookTarget(false);
  lookTarget = target;
  SetLightOnTheLookTarget(true);
}

void TutorialManager::SetLightOnTheLookTarget(bool isOn) {
  // A target without a BaseItem in it gets neither outline nor arrow.
  const auto item = lookTarget ? lookTarget->GetComponentInChildren<BaseItem>() : nullptr;
  if (!item) return;
  if (isOn) {
    item->SetHightLightShow(markColor, markWidth, true);
    PlaceArrow();
    GameTool::Log("教程管理：从" + lookTarget->Name() + "上找到基本脚本，已设置箭头指向与高亮");
  } else {
    // Taken back to the manager's object, since the arrow would be destroyed together with a
    // target that it hangs on.
    DetachArrow();
    item->CancelKeepLight();
    GameTool::Log("教程管理：已关闭" + item->Object().Name() + "的持续高亮");
  }
}

void TutorialManager::CloseAllHightLight() {
  // Unmarking only detaches the arrow, so it is hidden here.
  if (arrowObj) arrowObj->SetActive(false);
  OnFindTheTarget(nullptr);
}

void TutorialManager::PlaceArrow() {
  // Reads the offset and resets it, so it must be set before the target. An offset of 0.85 puts
  // the arrow 1.05 up, and the next target gets 0.2 unless it sets its own.
  const float height = std::exchange(arrowOffsetY, 0) + arrowClearance;
  if (!arrowObj) return;
  // Under the old target, the pose below would be bent by that target's rotation and scale.
  DetachArrow();
  arrowObj->SetLocalPose(lookTarget->Position() + axis::up * height, {}, Vec3(1));
  arrowObj->SetParent(lookTarget);
  arrowObj->SetActive(true);
}

void TutorialManager::DetachArrow() {
  if (arrowObj) arrowObj->SetParent(Object());
}

void TutorialManager::LetPlayerMoveOnTarget(float moveTime, Side dis, float posOffset, bool needMoveToShopDoor) {
  if (!ShopManager::instance || !p_Control) return GameTool::LogError("教程控制：shop door / player pos get fail");
  // A carried rack would come along, and its buttons would cover the one that is to be pressed.
  p_Control->CancelPlace();

  const Handle<SceneObject> player = p_Control->Object();
  Vec3 goal = lookTarget->Position() + DirectionOf(dis, *lookTarget) * posOffset;
  // Keeps the walk level when the target's origin is higher or lower than the player's.
  goal.y = player->Position().y;
  // By way of the door, a moveTime of 1.5 gives two legs of 0.75 seconds. Without the door only
  // one leg is walked, so 2 gives a walk of one second.
  const auto walkTo = [=](Vec3 point) { return tween::MoveTo(*player, point, moveTime / 2).Eased(Ease::Linear); };
  if (needMoveToShopDoor) {
    // The second leg starts after this method has returned, so the goal and the player are
    // captured by value.
    walkTo(ShopManager::instance->DoorPos()).OnComplete([=] { walkTo(goal); });
  } else {
    walkTo(goal);
  }
}

Routine TutorialManager::SetCamLook(float moveTime, float lookTime, bool afterCanMove, Vec3 lookOffset) {
  p_Control->GoToLookAtPos(*lookTarget, lookOffset, moveTime, nullptr, afterCanMove);
  // Waits by the clock and not for a signal from the camera, so moveTime should cover the walk
  // started before it.
  co_await Seconds(moveTime + lookTime);
}

Routine TutorialManager::WalkToMarkedBox(bool afterCanMove) {
  LetPlayerMoveOnTarget(1.5f, Side::PlusZ, 1.5f, true);
  co_await SetCamLook(2.5f, 0.3f, afterCanMove);
}

Routine TutorialManager::LetPlayer2TheBox(bool isForce) {
  co_await WaitFindTheLookObjByTag("Item_Box");
  // The walk and the camera read lookTarget, so the mark can be removed only after this has
  // finished.
  co_await WalkToMarkedBox(!isForce);
  if (!isForce) CloseAllHightLight();
  co_await NextFrame();
}
