#pragma once

#include <string>
#include <vector>

#include "shopfloor/items/BaseItem.h"

namespace engine {
class NavObstacle;
class VirtualCamera;
}  // namespace engine

class CashTableScreenUI;
class ProductItem;

// The register as a thing in the shop: the counter that grows with its permit, the goods that lie on it, its two
// screens, and the view point that a tap takes the player to. The rules of a sale are the SettlementManager's.
class MoneyTable final : public BaseItem {
 public:
  void Describe(engine::Fields& fields) override;

  void OnHandleByPlayer(PBehaviour& player) override;
  // A player who is serving leaves the counter and steps aside.
  void MakeRoomForCashier(PBehaviour& player) const;

  // The goods

  void AddProduct(engine::Handle<ProductItem> product);
  // Asks for the payment when the counter is then empty.
  void DelProduct(ProductItem& product);
  bool Holds(const ProductItem& product) const;
  bool HasProductOnTable() const { return hasCount > 0; }
  engine::SceneObject& ProductParent() const { return *productParent; }
  // Scans what lies there now, at a cashier's pace.
  engine::Routine AutoDiDiProducts();

  // The screens

  // `text` is "name,price" or empty for None, and the keyed amount for Card.
  void SetDisplay(E_PaymentType type, const std::string& text);
  void EnableCashTableScreenRgbEffect(bool on);
  // Draws what the customer pays with.
  void SetReceived();
  float ReceivedCash() const { return receivedCash; }

  // The fixture

  engine::SceneObject& LookTransform() const { return *obj_TableCamera; }
  // Just out of the cashier's sight: where goods go and change comes from.
  engine::Vec3 HandsPosition() const;
  // Bit i closes door i.
  void SetNavDoorState(int state);
  void SetTableEnableByLevel(int level);

  // The outline goes round whichever counter is shown.
  void OutLineInit(engine::Handle<engine::SceneObject> meshObject) override;
  void SetHightLightShow(engine::Color color, float width, bool needContinue, bool needSet = false) override;

 private:
  void OnCreate() override;
  void OnStart() override { SetDisplay(E_PaymentType::None, ""); }
  void EyeLineColliderInit(bool /*isTrigger*/) override {}

  void OnUpGradeLicense(int level, const std::string& type);
  void StepBackOnTablets();
  void OnArrivedAtCounter(PBehaviour& player) const;

  engine::Handle<engine::SceneObject> obj_TableCamera;
  engine::Handle<engine::SceneObject> productParent;
  engine::Handle<engine::SceneObject> asideSpot;
  std::vector<engine::Handle<engine::NavObstacle>> navDoors;

  engine::Handle<engine::VirtualCamera> lookCamera;
  engine::Handle<CashTableScreenUI> screenUI;
  std::vector<engine::Handle<engine::SceneObject>> allTables;
  std::vector<engine::Handle<ProductItem>> onTableProducts;
  float receivedCash = -1;
};
