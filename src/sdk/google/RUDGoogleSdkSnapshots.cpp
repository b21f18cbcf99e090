// Saved games: one text that the store keeps for a signed-in player.

#include "sdk/google/RUDGoogleCallback.h"
#include "sdk/google/RUDGoogleSdk.h"
#include "sdk/google/Wire.h"

namespace Vemlo {
namespace {

using Snapshot = RUDSnapshotResult;

SnapshotPlayerInfo ReadPlayer(const std::string& json) {
  const auto map = VemloJson::FromJson<engine::JsonObject>(json);
  const auto member = [&](const std::string& key) {
    // An absent key is an error, which OnSnapshotLogin turns into a failed login; a key for which
    // ParseToString gives nothing reads as empty.
    if (!map.Contains(key)) throw engine::JsonError("The signed-in player has no " + key);
    return RUDGoogleCallback::ParseToString(map, key).value_or("");
  };
  return {.playerId = member("player_id"), .playerName = member("player_name")};
}

// Reports an exception from `call` through `fail`, with its text as the reason, instead of letting
// it reach the game.
void CallOrFail(const Failure& fail, const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    wire::Print(failure);
    fail(failure.what());
  }
}

}  // namespace

void RUDGoogleSdk::StartSnapshot(Answer<SnapshotPlayerInfo> success, Failure fail) {
  Log("StartSnapshot");
  successStartSnapshot = success;
  failStartSnapshot = fail;
  // The order of the two tests matters: before the outcome has come, the exchange is not reached,
  // so a waiting call does not use up the single late answer. Its callbacks stay stored for
  // OnSnapshotLogin.
  if (!isCbLoginSnapshot || std::exchange(startSnapshot, true)) return;

  if (snapshotPlayerInfo) {
    Log("快照存档已经登录成功，" + VemloJson::ToJson(*snapshotPlayerInfo));
    success(*snapshotPlayerInfo);
  } else {
    Log("快照存档已经登录失败，" + startSnapshotFailMsg);
    fail(startSnapshotFailMsg);
  }
}

void RUDGoogleSdk::LoadSnapshot(Answer<std::string> success, Failure fail) {
  Log("LoadSnapshot");
  successLoadSnapshot = success;
  failLoadSnapshot = fail;
  CallOrFail(fail, [this] { Activity().Call("loadSnapshot"); });
}

void RUDGoogleSdk::SaveSnapshot(const std::string& data, Action success, Failure fail) {
  Log("SaveSnapshot " + DebugLog::Glimpse(data));
  // Refused before the slots are written, so a save still under way keeps its callbacks.
  if (data.empty()) return fail("SaveSnapshot data is empty");
  successSaveSnapshot = success;
  failSaveSnapshot = fail;
  CallOrFail(fail, [&] { Activity().Call("saveSnapshot", data); });
}

void RUDGoogleSdk::OnSnapshotResult(const RUDSnapshotResult& result) {
  const auto& [type, code, data] = result;
  Log("OnSnapshotResult type:" + type + ",code:" + code + ",data:" + DebugLog::Glimpse(data));
  if (type == Snapshot::TYPE_LOGIN) {
    OnSnapshotLogin(result);
    // Set after the callbacks have run: a StartSnapshot made from within the first login's
    // callback finds no outcome yet and waits for the next login message.
    isCbLoginSnapshot = true;
  } else if (type == Snapshot::TYPE_LOAD) {
    // `data` is the saved text on success and the reason otherwise; every code but the completed
    // one is a failure.
    code == Snapshot::CODE_SNAPSHOT_LOAD_COMPLETED ? successLoadSnapshot(data) : failLoadSnapshot(data);
  } else if (type == Snapshot::TYPE_SAVE) {
    code == Snapshot::CODE_SNAPSHOT_SAVE_COMPLETED ? successSaveSnapshot() : failSaveSnapshot(data);
  } else {
    Log("OnSnapshotResult 未知result.type");
  }
}

void RUDGoogleSdk::OnSnapshotLogin(const RUDSnapshotResult& result) {
  const auto fail = [this](const std::string& reason) {
    // Kept for a StartSnapshot that comes after this failure.
    startSnapshotFailMsg = reason;
    failStartSnapshot(reason);
  };
  // Forgets the player of an earlier login, so that a value below can only come from this message.
  snapshotPlayerInfo.reset();
  if (result.code != Snapshot::CODE_LOGIN_PASS) return fail(result.data);
  CallOrFail(fail, [&] { snapshotPlayerInfo = ReadPlayer(result.data); });
  // Outside CallOrFail, so an exception from the game's own callback is not reported as a failed
  // login.
  if (snapshotPlayerInfo) successStartSnapshot(*snapshotPlayerInfo);
}

}  // namespace Vemlo
