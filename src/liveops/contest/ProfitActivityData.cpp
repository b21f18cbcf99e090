/*
 * Names the fields under which a contest and its contestants are stored, and gives a new contest
 * its date.
 */
#include "liveops/contest/ProfitActivityData.h"

#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "foundation/GameTool.h"

// These keys tie the fields to existing saves, so a renamed key no longer matches the values
// stored under the old one.
void ProfitActivityPlayerInfo::Describe(engine::JsonFields& json) {
  json("name", Name)("avatarFileName", AvatarFileName)("currentProfit", CurrentProfit)("isPlayer", IsPlayer);
}

std::string ProfitActivityPlayerInfo::ToString() const {
  return engine::Format("PlayerInfo [Name={0}, AvatarFileName={1}, CurrentProfit={2}], IsPlayer={3}]", Name,
                        AvatarFileName, CurrentProfit, GameTool::BoolText(IsPlayer));
}

// The date is provisional: StartActivity sets it again when a ready contest begins.
ProfitActivityData::ProfitActivityData() : DataTime(GameTool::GetCurrentUnixTimestamp()) {}

void ProfitActivityData::Describe(engine::JsonFields& json) {
  json("Process", Process)("DataTime", DataTime)("SleepTime", SleepTime)("DefaultProfitTarget", DefaultProfitTarget);
  json("AllPlayerInfo", AllPlayerInfo);
}
