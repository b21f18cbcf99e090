#include "shopfloor/checkout/CheckSettlementItem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/PointerRouter.h"
#include "foundation/tools/SdkServices.h"
#include "shopfloor/checkout/MoneyTable.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/items/ProductItem.h"

using namespace engine;

namespace {

constexpr float reach = 2.5f;
constexpr int scanVibration = 20;

}  // namespace

void CheckSettlementItem::OnUpdate() {
  if (!canCheck || TimeManager::Instance()->IsPause() || input::TouchCount() > 1) return;
  // Only the frame's first finger scans, and only when it landed on no screen: a tap on a dialog over the goods is the
  // dialog's, even once it has closed it.
  const auto presses = pointers::Presses();
  if (!presses.empty() && !presses.front().onScreen) ScanAt(presses.front().position);
}

void CheckSettlementItem::ScanAt(Vec2 point) {
  const Handle<SettlementManager> checkout = SettlementManager::instance;
  if (!checkout) return;
  for (const RayHit& hit : physics::RaycastAll(Camera::Main()->ScreenPointToRay(point), reach)) {
    const Handle<ProductItem> product = hit.collider->GetComponent<ProductItem>();
    if (!product || !checkout->Register().Holds(*product)) continue;
    hit.collider->SetEnabled(false);
    checkout->CounterProduct(*product);
    StartCheckCooldown();
    return GameTool::PhoneVibrate(scanVibration);
  }
}

void CheckSettlementItem::StartCheckCooldown() {
  canCheck = false;
  CallLater("ResetCanCheck", CheckSleepTime, &CheckSettlementItem::ResetCanCheck);
}
