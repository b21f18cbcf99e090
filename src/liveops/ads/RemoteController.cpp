// The fetch and the reports. The advertisement policy is in RemoteControllerAds.cpp.

#include "liveops/ads/RemoteController.h"

#include "engine/core/Time.h"
#include "engine/text/Json.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/ads/AdDayTable.h"
#include "sdk/VemloSdk.h"
#include "sdk/ads/VemloADListener.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

ENGINE_COMPONENT(RemoteController);

namespace {

constexpr std::string_view SAVE_DAY_AD_CONTROL_DATA_KEY_NAME = "SAVE_DAY_AD_CONTROL_DATA";
constexpr float fetchTimeOut = 0.2f;
constexpr int mostTries = 3;
constexpr size_t mostErrorsReported = 3;

}  // namespace

// Both the bus and the hub let go of a destroyed listener by themselves.
void RemoteController::OnCreate() {
  EventDispatcher::AddListener(E_MessageType::顾客结账完毕, this, &RemoteController::OnCustomerCashComplete);
  log::Written().Add(this, &RemoteController::ReportError);
  Vemlo::VemloADListener::InterHandler.OnShowSuccess.Add(this, &RemoteController::OnInterAdClosed);
}

Routine RemoteController::LoadDataAsync() {
  ScriptLog("初始化");
  // isInit is set only after this returns, so CheckInterPosEnable refuses every position until the
  // configuration is settled.
  co_await GetRemoteControlDataProcess();
  GameTool::LogDivider();
  isInit = true;
}

Routine RemoteController::GetRemoteControlDataProcess() {
  // The record is static and can outlive a controller, so it starts again from the defaults.
  currentControlData = {};
  // An older build saved whatever table came, however long; such a table is damage now.
  const auto saved = GameTool::ReadSaved<std::string>(SAVE_DAY_AD_CONTROL_DATA_KEY_NAME, [](std::string_view table) {
    // Only the table differs from the defaults here, so CheckReach in effect tests its length and
    // form. It throws on a failure, whereas IsDayTable answers false for falling days or unknown
    // positions.
    RemoteControlData record;
    record.inter_show_level = table;
    record.CheckReach();
    return IsDayTable(table) ? std::optional<std::string>(table) : std::nullopt;
  });
  const bool hasSaveData = saved.has_value();
  // Stands in when every try fails; a successful fetch replaces the whole record, this table
  // included.
  if (saved) currentControlData.inter_show_level = *saved;
  bool getSuccess = false;
  // Ends at the first success or after three failures.
  for (int tryCount = 1; tryCount <= mostTries && !getSuccess; ++tryCount) co_await TryFetch(tryCount, getSuccess);

  DayAdControl today = ExplainDayAdControl(currentControlData.inter_show_level, TimeManager::Instance()->PlayDays());
  // Only the positions are moved out; the explanation is still needed for the log below.
  dicInterPos = std::move(today.positions);
  // Nothing is reported when a saved table exists and the fetch failed. A first run reports even a
  // failure, and a success is reported on every run.
  const std::string report = hasSaveData && !getSuccess ? "\n   > 由于不是第一次获取云控，并获取失败，不再次上报数据\n"
                                                        : ReportRemoteResult(!hasSaveData, getSuccess);
  // Saved even when it is only the default table, so the next run no longer counts as the first.
  // hasSaveData must therefore be settled before this.
  GameTool::SetString(SAVE_DAY_AD_CONTROL_DATA_KEY_NAME, currentControlData.inter_show_level);

  // These rules read the configuration and the positions, so they start after both are in place.
  StartRoutine(WaitEnterGame2ShowBanner());
  StartRoutine(ShowAdProcessBySleepTime());
  StartRoutine(ShowAdByCash());
  ScriptLog(fmt::format("获取云控配置结束【{}】 存档数据【{}】\n{}{}", getSuccess ? "成功" : "失败",
                        hasSaveData ? "存在" : "不存在", today.explanation, report));
}

Routine RemoteController::TryFetch(int tryCount, bool& getSuccess) {
  // Shared with the callback, so the text has a place to go however the callback and this routine
  // end.
  const auto reply = std::make_shared<std::optional<std::string>>();
  Vemlo::VemloSdk::Instance().RequestRemoteConfig([reply](const std::string& text) { *reply = text; }, fetchTimeOut);
  co_await Until([reply] { return reply->has_value(); });

  try {
    // A record is taken whole or not at all.
    if (const auto record = (*reply)->size() > 1 ? RemoteControlData::FromRemote(**reply) : std::nullopt) {
      currentControlData = *record;
      getSuccess = true;
    } else {
      GameTool::LogWarning(fmt::format("云控：第【{}】次获取配置失败，超时时长：{:.2f}秒", tryCount, fetchTimeOut));
    }
  } catch (const JsonError& error) {
    // getSuccess stays false, so a malformed answer uses up one try just as a missing one does.
    log::Error(fmt::format("反序列化失败: {} - {}", error.where.function_name(), error.what()));
  }
}

std::string RemoteController::ReportRemoteResult(bool firstTime, bool reportSuccess) {
  // After a failure each value is reported as -1, as text or number to match its field. After a
  // success fractions are rounded, so an idle time of 29.6 is sent as 30.
  const auto reported = [reportSuccess](const JsonValue& value) -> JsonValue {
    if (value.If<std::string>()) return reportSuccess ? value : "-1";
    if (!reportSuccess) return -1;
    return value.If<double>() ? JsonValue(std::llrint(value.AsNumber())) : value;
  };
  const JsonValue record = ToJsonValue(currentControlData);
  Vemlo::KVItems items;
  for (const auto& [name, value] : record.AsObject()) items.Add(name, reported(value));
  // The first run sends every field twice, the second time under a "first_" name, so its 13 fields
  // become 26 items.
  if (firstTime) {
    for (const auto& [name, value] : record.AsObject()) items.Add("first_" + name, reported(value));
  }
  Vemlo::VemloSdk::Instance().TrackUserProperty(items);

  std::string text = "开始整理云控数据对象上报\n";
  for (const auto& [name, value] : items) text += fmt::format("▷ 【{} | {}】\n", name, value.ToText());
  return text + "\n整理云控数据对象结束\n";
}

void RemoteController::ReportError(const LogEntry& entry) {
  if (entry.type != LogType::Error && entry.type != LogType::Exception) return;
  // The limit is tested before the insert, so the set never holds more than three texts. A
  // repeated text is not inserted again and is reported once only.
  if (hasReportData.size() >= mostErrorsReported || !hasReportData.insert(entry.text).second) return;
  GameTool::SdkReport(
      "Game_error",
      {{"game_run_time", static_cast<float>(time::RealNow())}, {"message", entry.text}, {"track", entry.trace}});
}
