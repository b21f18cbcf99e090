/*
 * Builds a card for each service and rechecks the cards every two seconds once the page has
 * opened. OnOpen starts that loop; SwitchType turns the lit toggle into onShowType and has the
 * matching cards shown.
 */
#include "ui/computer/MenuServer.h"

#include "engine/ui/widgets/ScrollView.h"
#include "foundation/player/UnlockData.h"
#include "ui/computer/ServerGrid.h"

using namespace engine;

ENGINE_COMPONENT(MenuServer);

namespace {

constexpr double refreshSeconds = 2;

}  // namespace

void MenuServer::Describe(Fields& fields) { fields("SwitchType", this, &MenuServer::SwitchType); }

Routine MenuServer::BuildRows() {
  for (int id = 0; id < UnlockData::ItemCount(); ++id) {
    if (UnlockData::ReadInfo(id, E_ItemKeyWord::type) != LicenseKind::server) continue;
    const auto card = AddRow().GetComponent<ServerGrid>();
    card->Init(id);
    NoteTypeOf(*card);
    co_await NextFrame();
  }
}

void MenuServer::OnOpen() {
  StartRoutine(RefreshItemState());
  // True on the first opening only, as exchange answers the old value. Later openings keep the
  // cards as they were.
  if (!std::exchange(hasFadedIn, true)) RefreshItemShowByType();
  scrollRect->SetHorizontalNormalizedPosition(0);
}

Routine MenuServer::RefreshItemState() {
  while (true) {
    for (const auto& card : Rows<ServerGrid>()) card->CheckState();
    co_await Seconds(refreshSeconds);
  }
}

void MenuServer::SwitchType() {
  const Toggles toggles = TypeToggles();
  const auto chosen = std::ranges::find_if(toggles, &Toggle::IsOn);
  // With no toggle on, the type shown so far stays.
  if (chosen == toggles.end()) return;
  // The place in the list is the type's number: the third toggle gives 2.
  onShowType = static_cast<int>(chosen - toggles.begin());
  RefreshItemShowByType();
}
