#pragma once

#include <optional>

#include "npc/staff/NpcWorker.h"

// The role of the hired cashier, who takes the counter over and lets the checkout run by itself. Its time runs only
// while the shop's day does, and it finishes the sale in hand before it goes home.
class Npc_Cashier : public NpcWorker {
 public:
  // The record is "sex;outfit;time", and exists while the cashier is hired.
  static constexpr char WOKER_SAVE_DATA_KEY[] = "WOKER_CASHIER";
  struct SavedHire {
    int sex;
    std::string dressedID;
    int remainingTime;
  };
  // None unless it has time left. A record that is used up, or whose numbers are none, is deleted.
  static std::optional<SavedHire> LoadCashierData();

  void Initialization(Npc_Behaviour& body);
  std::string WokerPosition() const override { return "Cashier"; }

 private:
  void OnUpdate() override;
  void SaveWorkerData() const override;
  engine::Routine HandleWorkProcess() override;
  engine::Routine OnGotoTableProcess();
  void SpendTime();

  engine::Handle<engine::SceneObject> targetPosTransform;  // The spot that it holds while it serves.
};
