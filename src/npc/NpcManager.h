#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "npc/pedestrians/LineCursor.h"

class Npc_Behaviour;
class Npc_Cashier;
class Npc_Pedestrian;
class Npc_Remover;

// Creates and counts every person of the game scene. It fills the street, lets customers in while the shop has room
// and goods for them, keeps the staff standing by, and brings back whoever was there when the game was left.
//
// Each child of its object is a walk line, whose own children are the points. There must be two at least.
class NpcManager : public engine::Component {
 public:
  static inline engine::Handle<NpcManager> instance;

  // An `npcType` is one of these. Saves hold the numbers.
  static constexpr int anySex = -1, woman = 0, man = 1;
  static constexpr int anySpawnPoint = -1;
  static constexpr float notHired = -1;

  void Describe(engine::Fields& fields) override;

  // The street

  Npc_Behaviour& CreateAWalkMan(int sex);
  engine::Vec3 GetLineMapPos(const std::string& lineID, int posIndex) const;
  // Gives the cursor's point and moves the cursor on. True, with both left alone, when the line has ended.
  bool NextPos(LineCursor& cursor, engine::Vec3& target) const;
  engine::Routine SomeoneNeedNewStart(Npc_Pedestrian& npcBrain, std::string endedLine);

  // Customers

  // Those who have come and have no place in the queue yet.
  int InShopNpcCount() const { return inShopNpcCount; }
  void LowerInShopNpcCount() { inShopNpcCount = std::max(inShopNpcCount - 1, 0); }
  int CustomerCanBuyProductsMaxCount() const { return customerCanBuyProductsMaxCount; }
  void SetCustomerCanBuyProductsMaxCount(int count);

  // Staff

  int CashierCount() const { return cashierCount; }

 protected:
  void OnCreate() override;

 private:
  Npc_Behaviour& InstantiateNpcAssets(int npcType, engine::Vec3 position, engine::Quat rotation = {}) const;

  void InitLineMap();
  engine::Routine CreateAllPeople();
  LineCursor RandomWay() const;
  int LastIndexOf(const std::string& lineID) const;

  std::vector<engine::Handle<engine::SceneObject>> CustomerSpawnPoint;
  engine::Handle<engine::SceneObject> CashierSpawnPoint;
  engine::Handle<engine::SceneObject> npc_Man, npc_Woman;
  int maxCount = 0;  // Of pedestrians.

  engine::OrderedMap<std::string, std::vector<engine::Vec3>> lineDic;
  std::deque<LineCursor> lastUsePoint;  // The latest restarts, so that people do not come in single file.

  int inShopNpcCount = 0;
  int customerCanBuyProductsMaxCount = 3;

  int cashierCount = 0;
};
