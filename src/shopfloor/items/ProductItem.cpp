/*
 * Builds units of goods from the item table: the table names the template to copy, and the unit
 * then gets its id, price and storage type. The price is worked out once at creation, while
 * SalePrice can be asked at any time for the current one. Highlighting switches an outline that is
 * already on the object.
 */
#include "shopfloor/items/ProductItem.h"

#include "engine/render/Outline.h"
#include "engine/scene/Template.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "foundation/config/ResPath.h"
#include "foundation/player/DataManager.h"

using namespace engine;

ENGINE_COMPONENT(ProductItem);

Handle<ProductItem> ProductItem::Create(int goodsId, SceneObject& parent) {
  const std::string path = ResPath::ItemPrefabs + ItemData::ReadInfo(goodsId, E_ItemKeyWord::prefabsname);
  const Asset<Template> source = assets::Find<Template>(path);
  if (!source) {
    GameTool::LogError(path + " 路径预制体加载错误");
    return nullptr;
  }
  // Reuses a ProductItem that the template carries, so the copy does not end up with two.
  auto& product = source->root->Instantiate(parent).GetOrAddComponent<ProductItem>();
  product.id = goodsId;
  product.price = SalePrice(goodsId);
  product.type = GameDefine::GetStorageType(ItemData::ReadType(goodsId));
  return product;
}

float ProductItem::SalePrice(int goodsId) {
  return DataManager::GetProductPrice(goodsId, ItemData::ReadFloat(goodsId, E_ItemKeyWord::price));
}

void ProductItem::SetHighlight(bool on) const {
  // Without an outline this does nothing; none is added.
  if (const auto outline = GetComponent<Outline>()) outline->SetEnabled(on);
}
