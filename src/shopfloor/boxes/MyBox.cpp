// What a box is and holds. Carrying and unloading it are in MyBoxHandling.cpp.

#include "shopfloor/boxes/MyBox.h"

#include "engine/motion/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/boxes/SortItem.h"
#include "shopfloor/items/ProductItem.h"

using namespace engine;

ENGINE_COMPONENT(MyBox);

namespace {

// The products are the direct children of the container, and the first one speaks for the whole
// box. Null when nothing is left inside.
Handle<ProductItem> FirstProductIn(const SortItem& container) {
  return container.Object().ChildCount() > 0 ? container.Object().Child(0).GetComponent<ProductItem>() : nullptr;
}

}  // namespace

void MyBox::Describe(Fields& fields) {
  BaseItem::Describe(fields);
  fields("boxType", boxType);
  fields("stickers", stickers);
}

void MyBox::OnCreate() {
  myType = E_ItemType::容器;
  myName = EnumName(boxType);
  Object().SetTag("Item_Box");
  boxRig = Object().GetComponentInChildren<RigidBody>();
  ani_Box = Object().GetComponentInChildren<Animation>();
  modelCollider = GameTool::FindTheChildComponent<Collider>(Object(), "模型");
  // The search must include inactive objects, because a closed carton's goods are switched off as
  // a whole.
  itemPosManager = Object().GetComponentInChildren<SortItem>(Search::IncludeInactive);
  itemPosManager->Object().SetActive(IsOPen());
}

void MyBox::OnStart() { EventDispatcher::AddListener(E_MessageType::ClearAllEmptyBox, this, &MyBox::AutoGoToTrashBox); }

void MyBox::SetLocalizationData(const std::string& key) { RegisterLocalization2Name(key); }

void MyBox::Fill(int goodsId, int count) {
  if (goodsId < 0) {
    SetLocalizationData("item.box.state.empty");
  } else {
    thisID = goodsId;
    SetLocalizationData(fmt::format("item_{}", goodsId));
    myLogo = ItemData::LoadIcon(goodsId);
    AddGoods(count);
  }
  // Counted from what is really there, not from `count`, as AddGoods stops early when a product
  // cannot be made.
  hasCount = itemPosManager->Object().ChildCount();
  for (const auto& sticker : stickers) {
    sticker->SetSprite(myLogo);
    sticker->SetEnabled(myLogo != nullptr);
  }
  itemPosManager->Init();
  itemPosManager->RefreshItem(false);
}

void MyBox::AddGoods(int count) {
  for (int i = 0; i < count; ++i) {
    const auto product = ProductItem::Create(thisID, itemPosManager->Object());
    if (!product) return;
    product->Object().SetName(fmt::format("商品{}", thisID));
    // Until it leaves the box, the gaze and the floor meet only the box.
    product->GetComponent<Collider>()->SetEnabled(false);
  }
}

// Reads the products and not thisID, which keeps its value after the last one has gone. An emptied
// box is therefore saved without goods, and during unloading the record is right once the product
// has moved to the rack.
CaseData MyBox::ToCaseData() const {
  CaseData record{.boxType = CaseData::BoxTypeOf(boxType)};
  if (const auto first = FirstProductIn(*itemPosManager)) {
    record.type = first->id;
    record.count = itemPosManager->Object().ChildCount();
    record.price = first->price;
  }
  return record;
}

E_StorageType MyBox::CanInRackType() const {
  const auto first = FirstProductIn(*itemPosManager);
  return first ? first->type : E_StorageType::无;
}

Volume MyBox::BodyVolume() const { return modelCollider->WorldVolume(); }

void MyBox::SwitchBox() {
  // A box without an animation cannot be switched. As this is the only way to set isOPen to true,
  // BePutDown may close an open box without testing ani_Box.
  if (ani_Box && !ani_Box->IsPlaying()) SetOpen(!isOPen);
}

void MyBox::SetOpen(bool open) {
  constexpr float flapSeconds = 0.5f;
  isOPen = open;
  ani_Box->Play(open ? "Box_Open" : "Box_Close");
  // The goods appear or vanish half a second after the flag changes, and the callback reads isOPen
  // at that time, not `open`. If a carton is opened and dropped 0.2 seconds later, the first
  // callback already finds it closed and keeps the goods hidden.
  CallLater("ShowGoods", flapSeconds, [this] { itemPosManager->Object().SetActive(isOPen); });
}
