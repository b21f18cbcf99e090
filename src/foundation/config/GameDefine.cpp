/*
 * Translates shared ids: a screen into its template's path, an activity into the maker of its
 * component, and a type of goods into its type of storage. The look-ups treat an unknown key
 * differently. The map has no entry for it, GetActivityScript logs it and gives null, and
 * GetStorageType quietly falls back to room temperature.
 */
#include "foundation/config/GameDefine.h"

#include "engine/scene/Component.h"
#include "foundation/config/ResPath.h"
#include "foundation/tools/Logging.h"
#include "liveops/activities/ActivityId.h"

namespace GameDefine {

// Each E_UiId but NullUI has an entry, so a new screen needs one too. ResPath's strings are inline
// variables from an included header and are therefore initialized before this map.
const std::map<E_UiId, std::string> dicUIPrefabsName = {
    {E_UiId::HUD, ResPath::UIPrefabs + "游戏HUD"},
    {E_UiId::ScreenControl, ResPath::UIPrefabs + "屏幕控制"},
    {E_UiId::Setting, ResPath::UIPrefabs + "设置"},
    {E_UiId::SetValue, ResPath::UIPrefabs + "价格设置"},
    {E_UiId::Shop, ResPath::UIPrefabs + "商店"},
    {E_UiId::StorageUnlock, ResPath::UIPrefabs + "存储室解锁"},
    {E_UiId::CounterUpGradeUnlock, ResPath::UIPrefabs + "收银台升级解锁"},
    {E_UiId::Counter, ResPath::UIPrefabs + "收银"},
    {E_UiId::DailyCounter, ResPath::UIPrefabs + "一日结算"},
    {E_UiId::LevelUp, ResPath::UIPrefabs + "升级"},
    {E_UiId::FeedbackUs, ResPath::UIPrefabs + "评价"},
    {E_UiId::Tutorial, ResPath::UIPrefabs + "教程"},
    {E_UiId::HireWorker, ResPath::UIPrefabs + "雇佣"},
    {E_UiId::AchiMission, ResPath::UIPrefabs + "任务成就"},
    {E_UiId::TempRemoveAD, ResPath::UIPrefabs + "看广告去广告...."},
    {E_UiId::SetPlayerName, ResPath::UIPrefabs + "设置头像名称"},
    {E_UiId::ProfitActivity, ResPath::UIPrefabs + "利润活动"},
    {E_UiId::ProfitActivityIntroduction, ResPath::UIPrefabs + "利润活动介绍"},
    {E_UiId::GuideMask, ResPath::UIPrefabs + "引导Mask"},
    {E_UiId::ShopNetworkError, ResPath::UIPrefabs + "没网商店"},
    {E_UiId::PrizeWheel, ResPath::UIPrefabs + "转盘活动"},
    {E_UiId::OfflineReward, ResPath::UIPrefabs + "离线奖励"},
    {E_UiId::PushRequest, ResPath::UIPrefabs + "推送请求"},
    {E_UiId::TempHireCashier, ResPath::UIPrefabs + "雇佣（提前临时）"},
    {E_UiId::Notice, ResPath::UIPrefabs + "可操作通知"},
    {E_UiId::SevenDayCheckIn, ResPath::UIPrefabs + "七天签到"},
    {E_UiId::SurpriseReward, ResPath::UIPrefabs + "额外惊喜"},
};

// The classes are named by text, so the compiler does not notice when one of them is renamed and
// its name here is not.
engine::ComponentMaker GetActivityScript(E_ActivityId id) {
  switch (id) {
    case E_ActivityId::Profit: return engine::FindComponentType("ProfitActivityController");
    case E_ActivityId::PrizeWheel: return engine::FindComponentType("PrizeWheelActivityController");
    case E_ActivityId::Task: return engine::FindComponentType("TaskActivityController");
    case E_ActivityId::SevenDayCheckIn: return engine::FindComponentType("SevenDayCheckIn");
    default: GameTool::Log("错误：传入了一个活动空ID或未知ID，无法获取脚本"); return nullptr;
  }
}

// The two enumerations share names but not numbers: 果蔬 is 1 as goods and 2 as storage, so a plain
// cast would pick the wrong one. The default takes in 干 but also Null, the racks and the permits,
// so the result does not tell whether the type is goods at all.
E_StorageType GetStorageType(E_GoodsType type) {
  switch (type) {
    case E_GoodsType::果蔬: return E_StorageType::果蔬;
    case E_GoodsType::冰鲜: return E_StorageType::冰鲜;
    case E_GoodsType::冷冻: return E_StorageType::冷冻;
    default: return E_StorageType::常温包装;
  }
}

}  // namespace GameDefine
