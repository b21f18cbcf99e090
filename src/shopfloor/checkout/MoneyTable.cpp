/*
 * Lays goods on the counter, flies them off once they are scanned, feeds the screens and brings
 * the player to the register by a camera move. Goods come in through AddProduct and leave through
 * DelProduct, which keep the list and hasCount in step. When the counter is empty, DelProduct asks
 * the SettlementManager to start the payment. A cashier's routine scans the front item again and
 * again and so takes the same path. OnCreate has to run first, because it finds the tables and the
 * screen component that the rest relies on.
 */
#include "shopfloor/checkout/MoneyTable.h"

#include "engine/motion/Tween.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Platform.h"
#include "engine/render/Outline.h"
#include "engine/render/VirtualCamera.h"
#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/UnlockData.h"
#include "shopfloor/checkout/CashTableScreenUI.h"
#include "shopfloor/checkout/CheckoutSounds.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ObjectAligner.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/player/CineController.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(MoneyTable);

namespace {

constexpr float outlineWidth = 2;
constexpr float urgingLoudWithin = 3, urgingHeardWithin = 100;
constexpr int doorsWithoutCashier = 1;
constexpr float widestTablet = 1.43f;
constexpr float tabletStepBack = 0.3f;

constexpr float cameraSeconds = 0.8f;
constexpr float servingYaw = -90;
constexpr int arrivalVibration = 30;
constexpr Vec3 eyesToHands{0, -0.5f, 0};

constexpr Vec3 goodsSpacing{0.05f, 0, 0.05f};
constexpr int rowsPerLevel = 5;
constexpr float flightSeconds = 0.5f;
constexpr float hopHeight = 0.35f;
constexpr float autoScanInterval = 0.5f;

void HopTo(SceneObject& goods, Vec3 slot) {
  using tween::Axis;
  constexpr float half = flightSeconds / 2;
  tween::MoveLocalTo(goods, Axis::X, slot.x, flightSeconds).Eased(Ease::InOutSine);
  tween::MoveLocalTo(goods, Axis::Z, slot.z, flightSeconds).Eased(Ease::InOutSine);
  tween::MoveLocalTo(goods, Axis::Y, slot.y + hopHeight, half).Eased(Ease::Linear);
  tween::MoveLocalTo(goods, Axis::Y, slot.y, half).Eased(Ease::Linear).Delayed(half);
  tween::TurnLocalTo(goods, Quat(), flightSeconds).Eased(Ease::InOutSine);
}

// Only x and z are taken over. The spot can be the camera at eye level, and its height would lift
// the player off the floor.
void StandBelow(PBehaviour& player, const SceneObject& spot) {
  player.Object().SetPosition({spot.Position().x, player.Object().Position().y, spot.Position().z});
}

}  // namespace

void MoneyTable::Describe(Fields& fields) {
  BaseItem::Describe(fields);
  fields("obj_TableCamera", obj_TableCamera);
  fields("productParent", productParent);
  fields("asideSpot", asideSpot);
  fields("navDoors", navDoors);
}

void MoneyTable::OnCreate() {
  myType = E_ItemType::收银台;
  myNameID = "item.moneytable";
  Object().SetTag("Item_MoneyTable");
  BaseItem::OnCreate();
  AudioInit(CheckoutSounds::urgingSound, urgingLoudWithin, urgingHeardWithin);

  screenUI = Object().GetOrAddComponent<CashTableScreenUI>();
  const Handle<SceneObject> models = GameTool::FindTheChild(Object(), "桌模型");
  OutLineInit(models);
  allTables = models->Children();
  // Needs both screenUI and allTables, so it comes after the lines that find them.
  SetTableEnableByLevel(UnlockData::LevelOnThisTime(LicenseKind::moneytable));
  EventDispatcher::AddListener(E_MessageType::OnUpgradeLicense, this, &MoneyTable::OnUpGradeLicense);

  obj_TableCamera->SetActive(true);
  lookCamera = obj_TableCamera->GetComponent<VirtualCamera>();
  // Only the camera component is switched off. Its object stays active and still gives the view
  // point and the position of the hands.
  lookCamera->SetEnabled(false);
  SetNavDoorState(doorsWithoutCashier);
  StepBackOnTablets();
}

void MoneyTable::OutLineInit(Handle<SceneObject> meshObject) {
  if (!meshObject) return;
  myLight = meshObject->GetOrAddComponent<Outline>();
  f_defaultOutLineWidth = outlineWidth;
  BaseItem::OutLineInit(meshObject);
}

void MoneyTable::SetHightLightShow(Color color, float width, bool /*needContinue*/, bool needSet) {
  BaseItem::SetHightLightShow(color, width, false, needSet);
}

void MoneyTable::StepBackOnTablets() {
  const Vec2 screen = platform::ScreenSize();
  const float ratio = screen.x / screen.y;
  // A 4:3 screen has a ratio of 1.33 and gets the step back; 16:9 has 1.78 and keeps the camera
  // where it is.
  if (ratio > widestTablet) return;
  obj_TableCamera->SetPosition(obj_TableCamera->Position() - obj_TableCamera->Forward() * tabletStepBack);
  log::Info(Format("检测到平板比例({0:F2})，摄像机已后移", ratio));
}

void MoneyTable::OnUpGradeLicense(int level, const std::string& type) {
  if (type == LicenseKind::moneytable) SetTableEnableByLevel(level);
}

void MoneyTable::SetTableEnableByLevel(int level) {
  // Levels count from 1 and are held within the tables there are: with three tables, level 0 shows
  // the first and level 5 the third. There must be at least one table.
  const Handle<SceneObject> shown = allTables[std::clamp(level, 1, static_cast<int>(allTables.size())) - 1];
  for (const auto& table : allTables) table->SetActive(table == shown);
  // The screen points belong to the table model, so the screens have to move along whenever
  // another one is shown.
  screenUI->SetNewScreenPos(*GameTool::FindTheChild(*shown, "电脑屏幕点"),
                            *GameTool::FindTheChild(*shown, "Pos机屏幕点"));
}

void MoneyTable::SetNavDoorState(int state) {
  // The shift binds before the mask. State 1 enables door 0 alone, 2 door 1 alone, 3 both, and 0
  // opens them all.
  for (size_t i = 0; i < navDoors.size(); ++i) navDoors[i]->SetEnabled((state >> i & 1) != 0);
}

Vec3 MoneyTable::HandsPosition() const { return obj_TableCamera->Position() + eyesToHands; }

// A tap is turned down with a tip while a cashier is hired or the tutorial has not got far enough.
// Otherwise serving mode starts at once, but the counter screen and the player's new place wait
// until the camera has arrived.
void MoneyTable::OnHandleByPlayer(PBehaviour& player) {
  if (SettlementManager::instance->HasCashier()) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.员工在收银台");
  }
  const TutorialManager& tutorial = *TutorialManager::Instance();
  if (!tutorial.IsBeyondSomeState(E_TutorialState::引导开店)) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.现在不可交互");
  }
  if (tutorial.CheckInWhatState(E_TutorialState::结账两次)) UIManager::Instance()->HideSingleUI(E_UiId::GuideMask);

  player.EnterMakeMoneyMode();
  CineController::Instance()->CamMove(lookCamera, cameraSeconds, -1,
                                      {this, [this, server = Handle(player)] { OnArrivedAtCounter(*server); }});
  BaseItem::OnHandleByPlayer(player);
}

void MoneyTable::OnArrivedAtCounter(PBehaviour& player) const {
  UIManager::Instance()->ShowUI(E_UiId::Counter);
  StandBelow(player, *obj_TableCamera);
  player.ForceSetAim(servingYaw);
  GameTool::PhoneVibrate(arrivalVibration);
  SettlementManager::instance->CheckNeedGuidePlayer2ShopUI();
}

void MoneyTable::MakeRoomForCashier(PBehaviour& player) const {
  if (player.CurrentState() != E_PlayerState::收银) return;
  // Clears the place under the view point, where the cashier is to stand, before serving mode
  // ends.
  StandBelow(player, *asideSpot);
  player.QuitMakeMoneyMode();
}

void MoneyTable::AddProduct(Handle<ProductItem> product) {
  if (!product) return;
  SceneObject& goods = product->Object();
  auto& layout = productParent->GetOrAddComponent<ObjectAligner>();
  // An empty counter starts a fresh layout, set up from its first item. This must come before
  // hasCount goes up, since HasProductOnTable reads that count.
  if (!HasProductOnTable()) layout.Initialize(goods, goodsSpacing, rowsPerLevel, ObjectAligner::automatic);

  // One that gets no slot lies on the counter all the same, and has to be scanned like the rest.
  const Vec3 slot = layout.TryGetAlignerPosAndRotation(goods).value_or(Vec3());
  // The hop works in local coordinates, so the parent has to be set before it starts.
  goods.SetParent(productParent);
  HopTo(goods, slot);
  if (const auto collider = goods.GetComponent<Collider>()) collider->SetEnabled(true);
  onTableProducts.push_back(product);
  ++hasCount;
  OnInfoChange();
}

bool MoneyTable::Holds(const ProductItem& product) const {
  return std::ranges::any_of(onTableProducts, [&](const auto& lying) { return lying == product; });
}

void MoneyTable::DelProduct(ProductItem& product) {
  // Goods that are not on the list skip this block, so hasCount cannot fall twice for the same
  // item.
  if (std::erase(onTableProducts, Handle(product)) > 0) {
    SceneObject& goods = product.Object();
    // If the aligner did not take the item out, as may happen to one without a slot, its hop is
    // stopped and its parent cleared here, before the flight to the hands begins.
    if (!productParent->GetComponent<ObjectAligner>()->RemoveItem(goods, nullptr)) {
      tween::Kill(goods);
      goods.SetParent(nullptr);
    }
    tween::MoveTo(goods, HandsPosition(), flightSeconds).Eased(Ease::OutQuint);
    goods.Destroy(flightSeconds);
    --hasCount;
    OnInfoChange();
  }
  // May be asked more than once. StartSettlement itself turns the call down while more goods are
  // to come or the payment has begun.
  if (!HasProductOnTable()) SettlementManager::instance->StartSettlement();
}

Routine MoneyTable::AutoDiDiProducts() {
  // With nothing to scan, no DelProduct call will follow to ask for the payment, so it is asked
  // for here.
  if (!HasProductOnTable()) SettlementManager::instance->StartSettlement();
  while (HasProductOnTable()) {
    // CounterProduct ends in DelProduct, which takes this item off the list; that is what brings
    // the loop to its end. Three items are scanned at 0, 0.5 and 1 second.
    SettlementManager::instance->CounterProduct(*onTableProducts.front());
    co_await Seconds(autoScanInterval);
  }
}

void MoneyTable::SetDisplay(E_PaymentType type, const std::string& text) {
  screenUI->SetScreenMode(type);
  switch (type) {
    case E_PaymentType::None: return screenUI->SetNormalScreen(text);
    // The text is ignored for cash. The screen shows the drawn amount, so SetReceived has to come
    // before this.
    case E_PaymentType::Cash: return screenUI->SetCashScreen(receivedCash);
    case E_PaymentType::Card: return screenUI->SetCardScreen(text);
  }
}

void MoneyTable::EnableCashTableScreenRgbEffect(bool on) { screenUI->EnableOutlineColors(on); }

// The draw is made against the bill's total, so the last item must have been billed by now.
void MoneyTable::SetReceived() { receivedCash = SettlementManager::instance->GetRandomCash(); }
