/*
 * Brings the cashier and the porter back from their saves and puts one of each on standby once the
 * service is owned. Both creators make a person only if the place is empty, then add the hired
 * time unless it is notHired. That lets one call serve for a first hire, an extension and a mere
 * standby.
 */
#include "foundation/player/UnlockData.h"
#include "foundation/saves/SavedRecords.h"
#include "foundation/tools/Logging.h"
#include "npc/NpcManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"

using namespace engine;

namespace {

constexpr Vec3 porterBesideCashier{1.5f, 0, 0};

Npc_Remover::Npc_Remover_Data LoadRemoverData() {
  return GameTool::LoadDataObj<Npc_Remover::Npc_Remover_Data>(Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY);
}

}  // namespace

void NpcManager::RestoreStaff() {
  canHireCashier = UnlockData::CheckServerLockByName(ServiceName::cashier);
  canHireRemover = UnlockData::CheckServerLockByName(ServiceName::remover);
  // A hire with time left goes on, whether the service is owned or not.
  if (!cashier) LoadCashierData();
  // The remaining time reaches the porter inside the record that CreateRemover passes to
  // Initialization, so none is added here.
  if (!remover && LoadRemoverData().remainingWorkingTime > 0) CreateRemover(notHired);
}

void NpcManager::KeepStaffStandingBy() {
  if (canHireCashier && !cashier) CreateCashierNpc(anySex, "", notHired);
  if (canHireRemover && !remover) CreateRemover(notHired);
}

void NpcManager::LoadCashierData() {
  if (const auto saved = Npc_Cashier::LoadCashierData()) {
    // The cashier's time goes in as a hire instead. A saved time of -1 equals notHired and leaves
    // the cashier standing by.
    CreateCashierNpc(saved->sex, saved->dressedID, static_cast<float>(saved->remainingTime));
  }
}

void NpcManager::CreateCashierNpc(int npcType, const std::string& dressedID, float hasTime) {
  if (!cashier) {
    Npc_Behaviour& person = InstantiateNpcAssets(npcType, CashierSpawnPoint->Position(), CashierSpawnPoint->Rotation());
    cashier = person.BeCashier();
    // BeCashier has already picked an outfit, so the saved one must be put on after it; an empty
    // ID keeps the first.
    if (!dressedID.empty()) person.LoadDressed(dressedID, true);
  }
  if (hasTime != notHired) cashier->BeingHired(hasTime);
}

void NpcManager::CreateRemover(float hasTime) {
  if (!remover) {
    const auto data = LoadRemoverData();
    // The porter's sex and outfit come from the record even for a new hire.
    Npc_Behaviour& person = InstantiateNpcAssets(data.sex, CashierSpawnPoint->Position() + porterBesideCashier,
                                                 CashierSpawnPoint->Rotation());
    remover = person.BeRemover();
    person.LoadDressed(data.dressID, true);
    remover->Initialization(person, data);
  }
  if (hasTime != notHired) remover->BeingHired(hasTime);
}
