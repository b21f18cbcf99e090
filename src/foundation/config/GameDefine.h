#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "foundation/config/SharedEnums.h"

class PBehaviour;
enum class E_ActivityId;

// The constants and look-ups that several subsystems share.
namespace GameDefine {

inline constexpr std::string_view VersionName = "1.0.31";
inline constexpr std::string_view GAME_MANAGER_SINGLETON_OBJ_NAME = "Game_Manager_SingletonObj_Root";
inline constexpr std::string_view SAVE_TARGET_FRAME_RATE_KEY_NAME = "TARGET_FRAME_RATE";

inline constexpr float NPC_MOVE_SPEED = 2.5f;  // Units a second.
inline constexpr float NPC_ROTE_SPEED = 180;   // Degrees a second.

inline constexpr int Default_Level = 1;
inline constexpr int Default_Energy = 50;
inline constexpr float Default_Money = 30;
inline constexpr float defaultSensitivity = 0.4f;

// In clock units.
inline constexpr int OneDayTime = 600;

// The scene objects that the tutorial points at.
inline constexpr std::array<std::string_view, 6> TutorialObjName = {
    "果蔬货架.0(Clone)",  // the first produce rack
    "垃圾桶",             // the trash can
    "开关门标志",         // the open/closed sign
    "收银台",             // the checkout counter
    "进货电脑",           // the ordering computer
    "干货架.0(Clone)",    // the first dry-goods rack
};

// The full resource path of each screen's template.
extern const std::map<E_UiId, std::string> dicUIPrefabsName;

// The player, which sets this when it is created.
inline engine::Handle<PBehaviour> p_Control;
// Set by the tutorial when there was no save.
inline bool isFirstTimeGame = false;

// What makes the activity's component. Null for an id that has none.
engine::ComponentMaker GetActivityScript(E_ActivityId id);
E_StorageType GetStorageType(E_GoodsType type);

}  // namespace GameDefine
