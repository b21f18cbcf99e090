/*
 * Lists the contestants by rank and scrolls to the player. It works on a sorted copy taken from
 * the contest, renewed whenever the screen is shown or the rivals have gained. The rows are built
 * at the first showing and then reused, one for each possible rank. Filling them also records
 * where the player stands, so a refresh has to come before the scrolling.
 */
#include "liveops/contest/UI_ProfitActivity.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/contest/ProfitActivityController.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using GameTool::FindTheChildComponent;

ENGINE_COMPONENT(UI_ProfitActivity);

namespace {

constexpr int rowsInViewAtEitherEnd = 5;
constexpr double secondsBeforeScrolling = 0.5;
constexpr float scrollSeconds = 0.8f;

// A row without a child of that name is passed over.
void SetText(const SceneObject& row, std::string_view name, std::string words) {
  if (const auto text = FindTheChildComponent<Text>(row, name)) text->SetText(std::move(words));
}

void SetSprite(const SceneObject& row, std::string_view name, Asset<Sprite> sprite) {
  if (const auto image = FindTheChildComponent<Image>(row, name)) image->SetSprite(std::move(sprite));
}

}  // namespace

void UI_ProfitActivity::Describe(Fields& fields) {
  BaseScrollViewUI::Describe(fields);
  fields("img_FakeBg", img_FakeBg);
  fields("img_PlayerBg", img_PlayerBg);
}

// Without the base's: the screen counts as initialised only when its rows are built.
void UI_ProfitActivity::UIInit() {
  AddMessageListener();
  BindButton("back.btn", {this, &UI_ProfitActivity::HideThis});
}

void UI_ProfitActivity::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::OnProfitPlayerDataRefresh, this, &UI_ProfitActivity::OnHasNewData);
}

void UI_ProfitActivity::ShowUI() {
  // Ends a scroll from an earlier showing, which also gives the list its inertia and wheel back.
  scrolling.Complete();
  OnActivityInfoUpdata();
  if (hasInit) {
    CallLater("LocatePlayerAni", secondsBeforeScrolling, &UI_ProfitActivity::LocatePlayerAni);
  } else if (!playerItemContent) {  // Else they are being built.
    // Builds a row for the largest possible contest, so later refreshes never need to add one.
    ItemInit("player_item_prefabs", ProfitActivityController::Max_Player_Count,
             {this, &UI_ProfitActivity::OnRowsBuilt});
  }
  BaseScrollViewUI::ShowUI();
}

void UI_ProfitActivity::OnActivityInfoUpdata() {
  Handle<ProfitActivityController> contest;
  if (!ActivityMgr::Instance()->TryGetActivity(E_ActivityId::Profit, contest)) {
    return UILog("活动脚本获取失败", LogLevel::Error);
  }
  allPlayerInfo = contest->GetSortedPlayerInfoList();
  // At the first showing there are no rows yet, and OnRowsBuilt fills them from the copy taken
  // here.
  if (playerItemContent) RefreshAllItemInfo();
}

void UI_ProfitActivity::OnRowsBuilt() {
  RefreshAllItemInfo();  // The build leaves even the rows without a contestant switched on.
  LocatePlayerAni();
}

void UI_ProfitActivity::OnHasNewData() {
  OnActivityInfoUpdata();
  UIManager::Instance()->OnShowUI(uiId, true);
}

void UI_ProfitActivity::ItemInfoInit(SceneObject& item, int infoIndex) {
  if (const auto rank = GameTool::FindTheChild(item, "sort_num")) {
    // The badges of the first places come before the number.
    for (int badge = 0; badge < rank->ChildCount() - 1; ++badge) rank->Child(badge).SetActive(badge == infoIndex);
    rank->GetComponentInChildren<Text>()->SetText(ToText(infoIndex + 1));
  }
  // The index is appended to the name, so this must run once for a row; later changes go through
  // UpdateItemInfo alone.
  item.SetName(fmt::format("{}_{}", item.Name(), infoIndex));
  UpdateItemInfo(item, infoIndex);
}

void UI_ProfitActivity::UpdateItemInfo(SceneObject& item, int infoIndex) {
  // With no contest loaded the list is empty, and all rows are hidden.
  const bool isTaken = infoIndex < std::ssize(allPlayerInfo);
  item.SetActive(isTaken);
  if (!isTaken) return;

  const ProfitActivityPlayerInfo& contestant = allPlayerInfo[infoIndex];
  // LocatePlayerAni depends on this. The index is from 0, one less than the rank.
  if (contestant.IsPlayer) playerIndex = infoIndex;
  SetText(item, "profit_count_txt", Format("${0:F2}", contestant.CurrentProfit));
  SetSprite(item, "itemBg", contestant.IsPlayer ? img_PlayerBg : img_FakeBg);
  SetText(item, "player_name_txt", contestant.Name);
  SetSprite(item, "player_logo_img", GetAvatarSpritesByName(contestant.AvatarFileName));

  int cash = 0, energy = 0;
  // The prize belongs to the row's place, so it shows what the contestant would get if the contest
  // ended now.
  ProfitActivityController::GetReward(infoIndex + 1, cash, energy);
  SetText(item, "cash_reward_count", ToText(cash));
  SetText(item, "san_reward_count", ToText(energy));
}

void UI_ProfitActivity::LocatePlayerAni() {
  scrolling.Complete();  // It has the list's own settings to give back.
  ScrollView& list = *scrollRect;
  // Position 1 is the top of the list and 0 the bottom. The first five places are visible from the
  // top without an animation.
  if (playerIndex < rowsInViewAtEitherEnd) return list.SetVerticalNormalizedPosition(1);

  const int rows = playerItemContent->ChildCount();
  const bool nearTheEnd = playerIndex >= rows - rowsInViewAtEitherEnd;
  // Of 100 rows, index 50 gives 1 - 49 / 100 = 0.51, which leaves about one row above the
  // player's. From index 95 on, the list goes to its very end.
  const float target = nearTheEnd ? 0 : 1 - static_cast<float>(playerIndex - 1) / static_cast<float>(rows);
  // Inertia and the wheel are switched off so that they do not pull against the animation. Their
  // values are taken at this moment, so an earlier scroll must have restored them already, or
  // false and 0 would be kept for good.
  const auto restore = [&list, inertia = std::exchange(list.inertia, false),
                        sensitivity = std::exchange(list.scrollSensitivity, 0.0f)] {
    list.inertia = inertia;
    list.scrollSensitivity = sensitivity;
  };
  const auto scrollTo = std::bind_front(&ScrollView::SetVerticalNormalizedPosition, &list);
  // Each run starts from the top, wherever the list stood before.
  scrolling = tween::Value(list, 1, target, scrollSeconds, scrollTo).Eased(Ease::OutQuart).OnComplete(&list, restore);
}
