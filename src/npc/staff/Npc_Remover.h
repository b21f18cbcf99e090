#pragma once

#include "engine/text/Json.h"
#include "npc/staff/BoxChooser.h"
#include "npc/staff/NpcWorker.h"

class PersonalSpace;
namespace GameTool {
class RecordReach;
}
class RackItem;
class RackLayout;
class TrashCan;

// The role of the porter, who carries boxes to the racks, unloads them and bins them, and strolls about when there is
// nothing to do. Its time runs day and night, and it sees the box in hand through before it goes home.
class Npc_Remover : public NpcWorker {
 public:
  // The record exists from the hire until the porter leaves.
  static constexpr char NPC_REMOVER_SAVE_DATA_KEY[] = "NPC_REMOVER_DATA";
  struct Npc_Remover_Data {
    void Describe(engine::JsonFields& json) {
      json("sex", sex)("remainingWorkingTime", remainingWorkingTime)("dressID", dressID);
    }
    // A sex that no body has is picked anew, and a time that no hire reaches is no hire.
    void KeepInReach(GameTool::RecordReach& within);

    int sex = -1;
    float remainingWorkingTime = -1;
    std::string dressID;
  };

  // Goes back to work if the record has time left.
  void Initialization(Npc_Behaviour& body, const Npc_Remover_Data& data);
  std::string WokerPosition() const override { return "Remover"; }
  // Absent too when the clear-all service has taken the box out of its hands.
  engine::Handle<MyBox> CarriedBox() const;

 private:
  void SaveWorkerData() const override;
  void SettleWorkingTime();
  void DeleteData();

  engine::Routine HandleWorkProcess() override;
  engine::Routine FetchBox();
  void TakeTheBox(MyBox& box);
  engine::Routine FindRack();
  engine::Routine Unload();
  engine::Routine BinTheBox();
  engine::Routine ThrowTheBox();
  void EmptyHands();
  PersonalSpace& Space() const;
  engine::Routine Wandering();
  void FindTransCan();

  BoxChooser boxChooser;
  engine::Handle<MyBox> onHandBox;
  engine::Vec3 takeBoxPos;
  engine::Handle<RackLayout> rl_targetRack;
  int failedSearches = 0;  // For a layer. They add up across boxes.
  engine::Handle<RackItem> wanderingTarget;
  engine::Handle<TrashCan> trashCan;
};
