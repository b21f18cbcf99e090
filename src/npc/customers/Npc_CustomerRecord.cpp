// A customer's record is "state;x,y,z;outfit;count@id,id" under its id. Only the outfit and the goods are read back.

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/Npc_Dressed.h"
#include "npc/body/PersonalSpace.h"
#include "npc/customers/CustomerIndex.h"
#include "npc/customers/Npc_Customer.h"
#include "shopfloor/items/ProductItem.h"

using namespace engine;

namespace {

// The order is that in which SaveCustomerData writes the parts; a change here makes older records
// unreadable.
enum RecordPart { statePart, positionPart, outfitPart, goodsPart, partCount };

// On the pavement, a few steps from the door.
constexpr Vec3 restoredPosition{10, 0, 100};

}  // namespace

// Two goods give, for instance, "去排队;1,0,2;7;2@101,102". The callers save only with goods in the
// basket, so the character dropped at the end is the last comma.
void Npc_Customer::SaveCustomerData() const {
  const std::string& id = ID();
  CustomerIndex::SaveInShopNpcDataIndex(id, myBrain->NpcType());

  const Vec3 position = Object().Position();
  std::string text = Format("{0};{1},{2},{3};{4}", EnumName(myState), position.x, position.y, position.z,
                            myBrain->Dressed()->DressedID());
  text += Format(";{0}@", onBuyGoods.size());
  for (const Handle<ProductItem>& product : onBuyGoods) text += Format("{0},", product->id);
  text.pop_back();

  GameTool::SetString(id, text);
  GameTool::LogWarning(Format("NPC：【{0}】保存了一份数据：【{1}】", id, text));
}

void Npc_Customer::DeleteSaveCustomerData() const { CustomerIndex::DeleteOneSaveData(ID()); }

void Npc_Customer::LoadSaveCustomerData() {
  std::vector<std::string> parts = Split(GameTool::GetString(ID()), ';');
  // The position has to be there, though it is not used. A record with fewer than two parts is
  // given up; a longer one that lacks its end is padded, so that the indexing below stays in
  // range.
  if (parts.size() <= positionPart) {
    GameTool::LogError("Npc: 错误数据，删除存档");
    return Discard();
  }
  parts.resize(partCount);

  myState = 去排队;
  Object().SetPosition(restoredPosition);
  Object().GetComponentInChildren<PersonalSpace>()->Place();
  myBrain->LoadDressed(parts[outfitPart], false);
  // The error is kept back until the goods read so far have been looked at: with some, the
  // customer stays and queues; with none, it is discarded. Either way the caller then hears of the
  // damage.
  std::exception_ptr damage;
  try {
    LoadGoods(parts[goodsPart]);
  } catch (const std::exception&) {
    damage = std::current_exception();
  }
  // With nothing to put down it would block the counter.
  if (onBuyGoods.empty()) Discard();
  if (damage) std::rethrow_exception(damage);
}

// The count rules. "1@101,102" yields 101 alone, while a place beyond the list or an unreadable
// number becomes -1 and is put to IsGoods like other ids. Goods made before the throw stay in
// onBuyGoods.
void Npc_Customer::LoadGoods(const std::string& text) {
  const auto damaged = [&] { return Error("'" + text + "' is no list of goods"); };
  std::vector<std::string> countAndIds = Split(text, '@');
  countAndIds.resize(2);
  const std::optional<int> count = ParseInt(countAndIds[0]);
  if (!count) throw damaged();

  const std::vector<std::string> ids = Split(countAndIds[1], ',');
  for (int i = 0; i < *count; ++i) {
    const int id = i < std::ssize(ids) ? ParseInt(ids[i]).value_or(-1) : -1;
    const Handle<ProductItem> product = ItemData::IsGoods(id) ? ProductItem::Create(id, *myHandR) : nullptr;
    if (!product) throw damaged();
    GetGoodsByLoadData(*product);
  }
}

void Npc_Customer::GetGoodsByLoadData(ProductItem& product) {
  // A restored customer skips EnterTheShop, so its first item brings the basket, already shown as
  // filled.
  if (!basket) {
    GetBasketModel();
    ShowBasket();
    BasketFilling().SetActive(true);
  }
  product.Object().SetActive(false);
  onBuyGoods.emplace_back(product);
}

void Npc_Customer::Discard() {
  DeleteSaveCustomerData();
  // A discarded customer gets to neither InQueue nor NeedLeave, which would otherwise lower the
  // count.
  LeaveInShopCount();
  SetEnabled(false);
  Object().Destroy();
}
