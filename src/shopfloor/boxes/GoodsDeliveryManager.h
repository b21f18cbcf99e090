#pragma once

#include <deque>

#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"

// Delivers what was ordered: each case or rack is a package in a saved queue, and the one at the head arrives 30
// seconds of the calendar after its time stamp. When a whole order is in, the player is offered a porter.
class GoodsDeliveryManager : public EngineSingleton<GoodsDeliveryManager>, public ILoadDataOnLoadingScene {
 public:
  engine::Routine LoadDataAsync() override;

  // A row of "ItemCfg".
  void AddGoodsToQueue(int theId);
  bool IsEmpty() const { return _goodsPackages.empty(); }
  int Count() const { return static_cast<int>(_goodsPackages.size()); }
  // -1 when nothing is on its way.
  int NextGoodsArriveTimeBySeconds() const;

  // False while the queue is empty or the shop cannot take the head yet. Ask before charging for a rush.
  bool CanArriveNow() const;
  // The head arrives now, if it can.
  void SubmitNewGoodsArrive();

 private:
  struct GoodsPackage {
    int goodsID = 0;
    int64_t timeStamp = 0;
  };

  void OnStart() override;
  engine::Routine GoodsQueueProcess();
  int TakeGoods();
  static bool CanShowTempRemover();
  void SaveGoodsQueue() const;
  void ExplainSaveData();

  std::deque<GoodsPackage> _goodsPackages;
  bool hasShowRemover = true;  // False while the offer of a porter is still to come.
};
