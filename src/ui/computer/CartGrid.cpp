/*
 * Shows one cart row and passes changes of its case count on to the cart that owns it. Init copies
 * the pick and fills the labels; the plus and minus handlers then go through SetCount, which
 * either has the cart remove the row or refreshes the row and the cart's total. The row keeps no
 * total: HowMuch works it out from the pick whenever it is asked.
 */
#include "ui/computer/CartGrid.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/config/ItemData.h"
#include "ui/computer/RowParts.h"

using namespace engine;

ENGINE_COMPONENT(CartGrid);

namespace {

constexpr float nameIndent = 10;
constexpr float rollShare = 0.9f;  // Of the name's width.
constexpr float rollSeconds = 5;
constexpr float rollPause = 3;

}  // namespace

void CartGrid::Describe(Fields& fields) {
  fields("tt_TotalPrice", tt_TotalPrice);
  fields("tt_count", tt_count);
  fields("tt_Name", tt_Name);
  fields("AddCount", this, &CartGrid::AddCount);
  fields("SubCount", this, &CartGrid::SubCount);
}

void CartGrid::Init(GoodsCart& master, GoodsCart::CartItemInfo giveInfo) {
  myLord = master;
  myInfo = std::move(giveInfo);
  tt_Name->SetText(myInfo.name);
  RowParts::ShowPicture(Object(), ItemData::LoadIcon(myInfo.ID));
  ShowAmounts();
  Object().SetName("代购Item-" + myInfo.name);
  // Activation comes last because OnEnable measures the name, whose text must be set by then.
  Object().SetActive(true);
}

// Unit price times cases times units in a case: 2.50 with 3 cases of 4 gives 30.
float CartGrid::HowMuch() const {
  return myInfo.value * static_cast<float>(myInfo.count) * static_cast<float>(myInfo.unitCount);
}

void CartGrid::SetCount(int cases) {
  myInfo.count = cases;
  // RemoveOneItem destroys this row's object, so nothing here may touch the row afterwards; the
  // cart renews its own total.
  if (cases <= 0) return myLord->RemoveOneItem(*this);
  ShowAmounts();
  myLord->CalculateValue();
}

void CartGrid::ShowAmounts() {
  tt_count->SetText(ToText(myInfo.count));
  tt_TotalPrice->SetText(RowParts::TotalText(HowMuch()));
}

// The name hangs by its right end.
void CartGrid::SetNameTextRoll() {
  nameRoll.Kill();
  // The width read below has to fit the current text, so the layout is brought up to date first.
  layout::RebuildNow(Object());
  RectTransform& name = tt_Name->GetRect();
  const float width = name.Size().x;
  const float start = width + nameIndent;
  name.SetAnchoredPosition({start, 0});
  // The right end starts at the width plus the indent, which puts the left end 10 inside the
  // window. A name 200 wide starts at 210: it stays still in a window of 220, but in one of 150 it
  // rolls until its right end is at 210 - 180 = 30.
  if (start <= name.Object().Parent()->GetRect()->Size().x) return;
  nameRoll = tween::MoveAnchoredTo(name, tween::Axis::X, start - rollShare * width, rollSeconds)
                 .Delayed(rollPause)
                 .OnComplete(this, [this] { nameRoll.Restart(); });
}
