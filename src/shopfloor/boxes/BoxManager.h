#pragma once

#include <list>
#include <vector>

#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "foundation/player/PlayerRecords.h"

class MyBox;

// Makes the boxes that deliveries bring and those that lay about when the game was left, and keeps them saved. A box
// is in the save from the moment that it is asked for, so leaving before it appears loses nothing.
class BoxManager : public EngineSingleton<BoxManager>, public ILoadDataOnLoadingScene {
 public:
  // HasInit comes later, when the game scene's spawn points have been found.
  engine::Routine LoadDataAsync() override;

  // A full box of these goods, after a delay. False, and nothing is made, before HasInit.
  bool BoxGenerateByID(int caseID, bool isADBox, float generateSleepTime);

  // The ordinary boxes in the world.
  const std::vector<engine::Handle<MyBox>>& Boxes() const { return caseList; }
  int BoxCount() const { return static_cast<int>(caseList.size()); }
  // Some have been asked for or saved, and have yet to appear.
  bool HasBoxesComing() const { return !waiting.empty(); }

  // One advert box waits at a time.
  bool CanGetAdBox() const;
  void StopAdBoxes() { adBoxesStopped = true; }

  // A box that is not in the save yet joins it.
  void UpdateBoxData(MyBox& box);
  void DeleteCaseData(const MyBox& box);

 private:
  engine::Routine WaitFindThePoint();
  void BoxGenerate(const std::vector<CaseData>& saved);
  engine::Routine CreateBox(CaseData record, float delay);
  engine::Routine CreateADBox(CaseData record, float delay);
  MyBox& Place(const CaseData& record, bool isADBox);
  engine::Vec3 GetSpawnPoint(bool isADBox);
  void SaveCaseDataList() const;

  std::vector<engine::Handle<engine::SceneObject>> spawnTFs;  // The first is the advert box's.
  engine::Handle<engine::SceneObject> adBoxCylinderEffect;
  int lastUsePointIndex = 0;
  bool adBoxesStopped = false;
  std::vector<engine::Handle<MyBox>> caseList;
  std::list<CaseData> waiting;
};
