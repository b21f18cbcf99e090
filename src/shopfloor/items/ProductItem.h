#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"

// One unit of goods, wherever it is: in a box, on a rack, in a basket or on the counter.
class ProductItem : public engine::Component {
 public:
  // A new unit at its parent's origin. Absent, with an error, when the goods have no template.
  static engine::Handle<ProductItem> Create(int goodsId, engine::SceneObject& parent);
  // What the player asks for these goods now.
  static float SalePrice(int goodsId);

  void ShowHightLight() const { SetHighlight(true); }
  void HideHightLight() const { SetHighlight(false); }

  int id = -1;
  float price = 0;  // As it was when the unit was made, or last taken from a rack.
  E_StorageType type = E_StorageType::无;

 private:
  void SetHighlight(bool on) const;
};
