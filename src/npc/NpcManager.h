#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "npc/pedestrians/LineCursor.h"

class Npc_Behaviour;
class Npc_Cashier;
class Npc_Customer;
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
  // All who are in that role now, the earliest first.
  std::vector<engine::Handle<Npc_Customer>> Customers() const;
  // The customers and staff who were in the shop when the game was left are back. Until then the shop may look
  // emptier than it is.
  bool HasRestoredPeople() const { return hasRestoredPeople; }
  // What came of the last check for a new customer, for whoever wonders why none comes.
  const std::string& CustomerSpawnState() const { return customerSpawnState; }

  // A new customer, or with an id the saved one. With a `posIndex` it starts between that spawn point and the door.
  Npc_Customer& CreateInShopNpc(int npcType = anySex, const std::string& thisNpcID = "", int posIndex = anySpawnPoint);
  // They come one by one from near the door, whatever state the shop is in. Analytics may follow the first.
  void ForceFastCreateInShopNpc(int count, bool needReportSdkOneNpcState);

  // Staff. There is at most one of each kind: asking for a second adds the time to the first.

  // The service has been bought, so from now on one stands by whenever none is at work.
  void EnableCashier() { canHireCashier = true; }
  void EnableRemover() { canHireRemover = true; }
  void CreateCashierNpc(int npcType, const std::string& dressedID, float hasTime);
  void CreateRemover(float hasTime);
  engine::Handle<Npc_Cashier> Cashier() const { return cashier; }
  engine::Handle<Npc_Remover> Remover() const { return remover; }
  int CashierCount() const { return cashier ? 1 : 0; }
  // The porter's place is free from the moment that it makes for the door.
  void OnRemoverLeaves() { remover = nullptr; }

 protected:
  void OnCreate() override;
  void OnStart() override { StartRoutine(NpcSpawnProcess()); }

 private:
  engine::Routine NpcSpawnProcess();
  Npc_Behaviour& InstantiateNpcAssets(int npcType, engine::Vec3 position, engine::Quat rotation = {}) const;

  void InitLineMap();
  engine::Routine CreateAllPeople();
  const std::string& RandomLine() const;
  LineCursor FromAnEnd(const std::string& line) const;
  int LastIndexOf(const std::string& lineID) const;

  void SpawnNpcFromSaveData();
  void CustomersSpawnCheck();
  engine::Routine SendCustomers(int count);
  engine::Vec3 CustomerStart(int posIndex) const;
  std::string FreeCustomerID() const;

  void RestoreStaff();
  void LoadCashierData();
  void KeepStaffStandingBy();

  std::vector<engine::Handle<engine::SceneObject>> CustomerSpawnPoint;
  engine::Handle<engine::SceneObject> CashierSpawnPoint;
  engine::Handle<engine::SceneObject> npc_Man, npc_Woman;
  int maxCount = 0;  // Of pedestrians.

  engine::OrderedMap<std::string, std::vector<engine::Vec3>> lineDic;
  std::deque<LineCursor> lastUsePoint;  // The latest restarts, so that people do not come in single file.

  std::vector<engine::Handle<Npc_Customer>> customers;
  bool hasRestoredPeople = false;
  int inShopNpcCount = 0;
  int customerCanBuyProductsMaxCount = 3;
  bool needReportSdkOneCustomerState = false;
  std::string customerSpawnState;

  bool canHireCashier = false;
  bool canHireRemover = false;
  engine::Handle<Npc_Cashier> cashier;
  engine::Handle<Npc_Remover> remover;
};
