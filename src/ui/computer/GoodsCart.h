#pragma once

#include <string>
#include <vector>

#include "foundation/config/SharedEnums.h"
#include "ui/computer/BaseMenuPage.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class CartGrid;

// Collects what was picked on the goods page, a row for each pick, until the bill is paid and every case goes to the
// delivery queue. A video takes a quarter off the next bill.
class GoodsCart : public BaseMenuPage {
 public:
  struct CartItemInfo {
    int ID = 0;
    int unitCount = 0;  // In a case.
    int count = 0;      // Of cases.
    std::string name;
    float value = 0;  // Of one unit.
  };

  void Describe(engine::Fields& fields) override;
  void Init();

  void ReceiveNewItem(int goodsID, int unitCount, std::string name, float price, int count);
  void RemoveOneItem(CartGrid& item);
  void ClearItem();
  void CalculateValue();

  void SetDisCountAniShow(bool setShow);
  void OnBtnWatchADGetDiscount();
  void SubmitBill();
  // What paying now would cost.
  float AmountDue() const { return getDiscount ? allPrices * SetDiscountValue : allPrices; }

  bool CheckHasGoodsType(const std::vector<E_GoodsType>& needCheckTypes) const;
  // "submitBillBtn".
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;

  // Runs for each case as it is paid for.
  engine::Callback<E_GoodsType> onBuyTypeGoods;

 private:
  static constexpr float SetDiscountValue = 0.75f;

  void GrantDiscount();
  void OrderCase(int goodsID);

  engine::Handle<engine::SceneObject> tf_Contain;
  engine::Handle<engine::SceneObject> itemPrefabs;
  engine::Handle<engine::SceneObject> emptyHint;
  engine::Handle<engine::Text> priceCount;
  engine::Handle<engine::SceneObject> rt_DiscountText;
  engine::Handle<engine::Button> btn_DiscountBtn;
  engine::Handle<engine::Button> submitBillBtn;

  std::vector<engine::Handle<CartGrid>> allItem;
  float allPrices = 0;  // Before the discount.
  bool discountAniOnShow = false;
  bool getDiscount = false;
};
