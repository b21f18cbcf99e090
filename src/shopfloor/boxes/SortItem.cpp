/*
 * Measures the goods in a box and sets them on a grid centred on the box's origin. Init has to run
 * before RefreshItem, because SlotOf works with the row length and the goods size that Init
 * stores.
 */
#include "shopfloor/boxes/SortItem.h"

#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

ENGINE_COMPONENT(SortItem);

namespace {

// Goods that are this much wider than deep lie three in a row, others four.
constexpr float longGoodsMargin = 0.05f;

void Hop(SceneObject& goods, Vec3 slot, float delay) {
  using enum tween::Axis;
  tween::MoveLocalTo(goods, X, slot.x, 0.3f).Eased(Ease::OutSine).Delayed(delay);
  tween::MoveLocalTo(goods, Z, slot.z, 0.3f).Eased(Ease::OutSine).Delayed(delay);
  tween::MoveLocalTo(goods, Y, slot.y + 0.5f, 0.15f).Eased(Ease::InSine).Delayed(delay);
  // Starts as the rise ends, so the two Y moves never overlap and together last as long as the
  // slide.
  tween::MoveLocalTo(goods, Y, slot.y, 0.15f).Eased(Ease::OutSine).Delayed(delay + 0.15f);
  tween::TurnLocalTo(goods, Quat(), 0.5f).Eased(Ease::InOutSine);
}

}  // namespace

void SortItem::Describe(Fields& fields) {
  fields("spacing", spacing);
  fields("oneRowCount", oneRowCount);
}

void SortItem::Init() {
  if (Object().ChildCount() == 0) return;
  // Each axis keeps its smallest size over all the models, starting from 100.
  itemBody = Vec3(100);
  for (const SceneObject* goods : Object().ChildView()) {
    if (const auto model = goods->GetComponentInChildren<MeshRenderer>()) {
      itemBody = glm::min(itemBody, model->LocalBounds().Size() * glm::abs(model->Object().LocalScale()));
    }
  }
  if (oneRowCount < 1) oneRowCount = itemBody.x - itemBody.z > longGoodsMargin ? 3 : 4;
}

void SortItem::RefreshItem(bool isAnimation) {
  for (int i = 0; i < Object().ChildCount(); ++i) {
    if (isAnimation) {
      Hop(Object().Child(i), SlotOf(i), static_cast<float>(i) * 0.1f);
    } else {
      Object().Child(i).SetLocalPosition(SlotOf(i));
    }
  }
}

// A last row that is not full counts as a fraction of a row when the goods are centred.
Vec3 SortItem::SlotOf(int index) const {
  const float rows = static_cast<float>(Object().ChildCount()) / static_cast<float>(oneRowCount);
  const Vec3 middle = Vec3(oneRowCount - 1, 0, rows - 1) * 0.5f;
  // Eight goods in rows of four give a middle of (1.5, 0, 0.5), so index 5 in cell (1, 0, 1) lands
  // at (-0.5, 0, 0.5) cells.
  return (Vec3(index % oneRowCount, 0, index / oneRowCount) - middle) * (itemBody + spacing);
}
