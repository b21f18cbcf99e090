#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class BaseItem;
class BaseUI;
class INpcWorker;
struct InfoData;
enum class E_ActivityId;
enum class E_GuideType;
enum class E_TutorialState;
enum class E_UiId;
enum class TaskType;

// An event's id, with the values that it carries. The compiler checks every sender and handler against them.
template <class... Values>
struct MessageType {
  std::string_view name;
};

// Every event of the game. A handler that keeps an object it was sent may take it as a Handle.
namespace E_MessageType {

#define GAME_EVENT(Name, ...) \
  inline constexpr MessageType<__VA_ARGS__> Name { #Name }

GAME_EVENT(OnLoadingScene);
// Money, energy, level or experience has a new value.
GAME_EVENT(OnPlayerDataChange, const InfoData&);
// A permit or service was bought: the kind's level now, and the kind.
GAME_EVENT(OnUpgradeLicense, int, const std::string&);
// A screen was shown (true) or hidden.
GAME_EVENT(OnUIStateChange, bool, BaseUI&);
// Placing a fixture starts (true) or ends.
GAME_EVENT(PlaceItemStateSwitch, bool);
GAME_EVENT(CheckHouseItemOutBound);
// A tip for the HUD, by its key.
GAME_EVENT(ShowTips, const std::string&);
// A tip that is already translated.
GAME_EVENT(ShowTipsString, const std::string&);
// The id of the goods whose price is to be set.
GAME_EVENT(SetValueInfo, int);
// The page that the shop computer is to show.
GAME_EVENT(SwitchShopPage, int);
// 0 at closing time, 1 when the daily settlement closes.
GAME_EVENT(OneTimeChange, int);
// A goods id and its new selling price.
GAME_EVENT(UpdateProductPrice, int, float);
GAME_EVENT(ClearAllEmptyBox);
// A customer's checkout is finished.
GAME_EVENT(顾客结账完毕);
// The player tapped a member of staff.
GAME_EVENT(OnWokerChoose, INpcWorker&);
// A task of this type reached its goal.
GAME_EVENT(OnTaskComplete, TaskType);
GAME_EVENT(OnProfitPlayerDataRefresh);
// The guide mask is to point at a screen element.
GAME_EVENT(OnGuideUI, engine::RectTransform&, E_GuideType);
// The guide mask is to point at a world object.
GAME_EVENT(OnGuideClickObjInWorldSpace, engine::SceneObject&);
// Energy gained, and where it flies from (absent: the middle of the screen).
GAME_EVENT(OnShowAniGetSan, int, engine::Handle<engine::RectTransform>);
// The step that is being left.
GAME_EVENT(OnTutorialStepCompleted, E_TutorialState);
// An activity starts (true) or ends.
GAME_EVENT(OnActivityStateChange, E_ActivityId, bool);
// The id of the goods just ordered.
GAME_EVENT(OnGoodsOnTheWay, int);
// The item that the gaze came to, or none when it left one.
GAME_EVENT(OnItemGazedStateChange, engine::Handle<BaseItem>);
// What is shown about the gazed item has changed.
GAME_EVENT(OnGazingItemRefresh, BaseItem&);
// A screen, the name of one of its elements, and whether that is to be enabled.
GAME_EVENT(OnSwitchUIElementEnable, E_UiId, const std::string&, bool);
// A notice's key, and what to run when the player confirms it.
GAME_EVENT(SetNoticeInfo, const std::string&, engine::Callback<>);
// The money and the energy that a purchase lacked.
GAME_EVENT(OnPlayerLackResource, float, int);
// The temporary hire on offer: 0 the cashier, 1 the porter.
GAME_EVENT(OnSetTempHireWoker, int);

#undef GAME_EVENT

}  // namespace E_MessageType
