#pragma once

#include <set>
#include <string>

#include "foundation/config/SharedEnums.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "liveops/ads/RemoteControlData.h"

// Fetches the remote configuration once, behind the loading screen, and runs the advertisement policy that it steers:
// the gate that every interstitial passes, the banner, and the rules for idling and for counted checkouts.
class RemoteController : public EngineSingleton<RemoteController>, public ILoadDataOnLoadingScene {
 public:
  static inline RemoteControlData currentControlData;

  engine::Routine LoadDataAsync() override;

  bool CheckInterPosEnable(E_ADPos pos) const;
  // For the tutorial step that is being left.
  bool CheckInterPosEnable(int tutorialStep) const;

  bool ADSetting() const { return CheckInterPosEnable(E_ADPos::展示插屏); }
  void SetADSetting(bool on);
  // For half an hour of this run.
  void TempRemoveAllAd();

 private:
  void OnCreate() override;

  engine::Routine GetRemoteControlDataProcess();
  engine::Routine TryFetch(int tryCount, bool& getSuccess);
  static std::string ReportRemoteResult(bool firstTime, bool reportSuccess);
  void ReportError(const engine::LogEntry& entry);

  engine::Routine WaitEnterGame2ShowBanner();
  engine::Routine ShowAdProcessBySleepTime();
  engine::Routine ShowAdByCash();
  void OnCustomerCashComplete() { ++cashCount; }
  void OnInterAdClosed();
  void ResetADStateAfterTempRemove() { noShowAd = false; }

  std::set<E_ADPos> dicInterPos;  // The positions that are on.
  bool isInit = false;
  bool noShowAd = false;
  int cashCount = 0;
  int showInterTimer = 0;
  std::optional<E_UiId> needShowRemoveADUI;  // None for the first offer of a run.
  std::set<std::string> hasReportData;
};
