/*
 * Holds what the cards of permits and services have in common: reading an entry of the table,
 * filling the labels and showing one of several button states. Fill must come first, because
 * SetButtonState and ShowLocked use the objects it finds.
 */
#include "ui/computer/OfferGrid.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/config/ResPath.h"
#include "foundation/managers/ResourcesManager.h"
#include "foundation/player/UnlockData.h"
#include "foundation/tools/ObjectTree.h"
#include "ui/computer/RowParts.h"

using namespace engine;

void OfferGrid::Fill(int buyID, std::string_view lockTextName) {
  _LID = buyID;
  _Lname = UnlockData::ReadInfo(buyID, E_ItemKeyWord::name);
  _Ltype = UnlockData::ReadInfo(buyID, E_ItemKeyWord::type);
  _LValue = UnlockData::ReadFloat(buyID, E_ItemKeyWord::price);
  // For these entries "ul" is the shop level needed; LicenseGrid compares it with the player's
  // level.
  _LRequestLevel = UnlockData::ReadInt(buyID, E_ItemKeyWord::ul);

  RowParts::Label(Object(), "物品名称").SetKey(Format("license_{0}", buyID));
  RowParts::Label(Object(), "售价.txt").SetText(Format("{0:F0}", _LValue));
  const std::string picture = ResPath::ItemImage + UnlockData::ReadInfo(buyID, E_ItemKeyWord::imgname);
  RowParts::ShowPicture(Object(), ResourcesManager::Instance()->LoadResources<Sprite>(picture));
  lockText = RowParts::Label(Object(), lockTextName);
  tf_BtnSateNode = GameTool::FindTheChild(Object(), "状态按钮");
  // Adds a listener at each call, so Fill is meant for one call per card; a second would make one
  // click buy twice. GoBuy is virtual, so the derived card's version runs.
  GameTool::FindTheChildComponent<Button>(Object(), "BUY")->onClick.Add(this, &OfferGrid::GoBuy);
}

void OfferGrid::SetButtonState(State state) {
  onTimeState = state;
  // The state's number picks the child to show, so the children must stand in the order of State.
  RowParts::ShowOnlyChild(*tf_BtnSateNode, static_cast<int>(state));
}

// The figure is passed as the argument of the text behind the key.
void OfferGrid::ShowLocked(std::string reasonKey, int figure) {
  lockText->SetKey(std::move(reasonKey));
  lockText->SetArguments({figure});
  SetButtonState(State::Locked);
}
