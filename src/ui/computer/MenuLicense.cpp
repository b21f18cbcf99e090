/*
 * Builds a card for each permit that isn't a service, and keeps the cards' states up to date.
 * Purchases and changes of the player's data arrive as events and lead to RefreshItemState, which
 * has the cards check themselves. Which cards are visible is a separate matter: the chosen toggle
 * sets onShowType, and RefreshItemShowByType applies it.
 */
#include "ui/computer/MenuLicense.h"

#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/PlayerRecords.h"
#include "foundation/player/UnlockData.h"
#include "ui/computer/LicenseGrid.h"

using namespace engine;

ENGINE_COMPONENT(MenuLicense);

namespace {

// The service that opens the counters' permits, and their toggle.
constexpr char counterUpgrades[] = "CounterLT";

}  // namespace

void MenuLicense::Describe(Fields& fields) { fields("OnTypeToggleSwitch", this, &MenuLicense::OnTypeToggleSwitch); }

void MenuLicense::OnCreate() {
  EventDispatcher::AddListener(E_MessageType::OnUpgradeLicense, this, &MenuLicense::OnUpgradeLicense);
  // Cards depend on the shop level as well, so a change in the player's data rechecks the cards of
  // all types, whereas a permit upgrade rechecks just its own type.
  EventDispatcher::AddListener(E_MessageType::OnPlayerDataChange, this, &MenuLicense::OnShopLevelUpgrade);
}

Routine MenuLicense::BuildRows() {
  for (int id = 0; id < UnlockData::ItemCount(); ++id) {
    // Services share the table with the permits; MenuServer takes exactly the entries left out
    // here.
    if (UnlockData::ReadInfo(id, E_ItemKeyWord::type) == LicenseKind::server) continue;
    const auto card = AddRow().GetComponent<LicenseGrid>();
    card->Init(id);
    NoteTypeOf(*card);
    co_await NextFrame();
  }
  RefreshItemState();  // On a new save this is what grants the permits that are free.
}

void MenuLicense::OnOpen() {
  // Toggles are switched on or off first, then the page falls back to the first one on each
  // opening.
  SetSomeFunctionTogEnable();
  Toggle& first = *TypeToggles().front();
  first.SetOnSilently(true);
  // Called by hand after the silent switch, so the handler runs once even if the toggle was
  // already on.
  OnTypeToggleSwitch(first);
}

void MenuLicense::SetSomeFunctionTogEnable() {
  for (const auto& toggle : TypeToggles()) {
    const std::string& name = toggle->Object().Name();
    toggle->Object().SetActive(name == "Goods" || name == "Space" ||
                               (name == counterUpgrades && UnlockData::CheckServerLockByName(name)));
  }
}

void MenuLicense::OnTypeToggleSwitch(const Toggle& toggle) {
  if (!toggle.IsOn()) return;
  // The toggle's position among its siblings is the type's number, so their order in the scene
  // matters.
  onShowType = toggle.Object().SiblingIndex();
  RefreshItemShowByType();
}

void MenuLicense::RefreshItemState(std::string_view type) {
  for (const auto& card : Rows<LicenseGrid>()) {
    // "Space" rechecks the cards of that type, an empty type all of them. Hidden cards are
    // included, so they are current when their type is chosen.
    if (type.empty() || type == card->Ltype()) card->CheckState();
  }
}

Handle<RectTransform> MenuLicense::GetElementRTByID(std::string_view elementID) {
  if (elementID == "first_can_buy_btn") return GetTheFirstCanBuyBtnRT();
  if (elementID == "space_tog") return GetTogByName("Space");
  GameTool::LogError(fmt::format("许可证页：需要获取的UI元素ID无效:【{}】", elementID));
  return nullptr;
}

Handle<RectTransform> MenuLicense::GetTheFirstCanBuyBtnRT() const {
  for (const auto& card : Rows<LicenseGrid>()) {
    // Relies on the state from the card's last check and doesn't run a new one; null if no card is
    // buyable.
    if (card->OnTimeState() == OfferGrid::State::Buyable) return card->BuyBtnRectTransform();
  }
  return nullptr;
}

Handle<RectTransform> MenuLicense::GetTogByName(std::string_view togName) const {
  return RectOfToggle(TypeToggles(), togName);
}
