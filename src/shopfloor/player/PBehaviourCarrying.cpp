// The box or the rack in the player's hands.

#include "foundation/tools/Logging.h"
#include "shopfloor/items/BaseItem.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;

bool PBehaviour::TakeTheBox(BaseItem& beTakeBox) {
  if (currentState == E_PlayerState::移动货架) return false;
  if (currentState == E_PlayerState::手拿容器) {
    GameTool::LogWarning("玩家已取得一个箱子，无法再获取，由于此接口被意外触发，应当检查UI按钮状态检测是否正确");
    return false;
  }
  onTakeBox = beTakeBox;
  GameTool::LogWarning("玩家已取得一个箱子");
  currentState = E_PlayerState::手拿容器;
  beTakeBox.Object().SetParent(myHand);
  return true;
}

void PBehaviour::OnDropTheBox(const BaseItem& box) {
  if (onTakeBox != box) return;
  onTakeBox = nullptr;
  currentState = E_PlayerState::空手;
}

void PBehaviour::SaleRack() { GameTool::LogError("卖出货架功能未完成，意外触发"); }
