// The promotion of other games.

#include "sdk/google/RUDGoogleSdk.h"
#include "sdk/google/Wire.h"

namespace Vemlo {
namespace {

using engine::JsonValue;

// A member of another type reads as empty or 0, but a missing one is an error.
template <class T>
T Member(const JsonValue& entry, const std::string& key) {
  const JsonValue* member = entry.AsObject().Find(key);
  if (!member) throw engine::JsonError("A promoted game has no " + key);
  return member->If<T>() ? *member->If<T>() : T();
}

// All seven members must be present, because Member throws for a missing one. A game counts as
// installed only when game_install is exactly 1.
CrossInfo ReadCrossInfo(const JsonValue& entry) {
  // Read as 64 bits so that the range can be checked before narrowing: 3000000000 does not fit a
  // 32-bit int and gives weight 0 instead of a wrapped number.
  const auto weight = Member<int64_t>(entry, "game_weight");
  return {.type = Member<std::string>(entry, "game_type"),
          .name = Member<std::string>(entry, "game_name"),
          .package = Member<std::string>(entry, "game_package"),
          .pic = Member<std::string>(entry, "game_pic"),
          .desc = Member<std::string>(entry, "game_text"),
          .weight = std::in_range<int>(weight) ? static_cast<int>(weight) : 0,
          .isInstall = Member<int64_t>(entry, "game_install") == 1};
}

}  // namespace

std::vector<CrossInfo> RUDGoogleSdk::GetCrossList(const std::string& type, int count) {
  // The list lives inside the attempt, so an error at the third entry also discards the two read
  // before it.
  return wire::Attempt([&] {
    const std::string json = Activity().CallReturn<engine::java::Text>("getCrossList", type, count).value_or("");
    Log(fmt::format("GetCrossList type={0}, count={1}, list={2}", type, count, json));
    std::vector<CrossInfo> list;
    // Empty text is not valid JSON, so it must be caught before parsing; it simply means no games.
    if (json.empty()) return list;

    for (const JsonValue& entry : VemloJson::FromJson<engine::JsonArray>(json)) list.push_back(ReadCrossInfo(entry));
    Log("返回的crossList为 " + VemloJson::ToJson(list));
    return list;
  });
}

void RUDGoogleSdk::CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
  Log("CrossAction action=" + engine::EnumName(action) + ", crossInfo=" + VemloJson::ToJson(crossInfo) +
      ", sceneId=" + sceneId);
  // Without a package or a type the Java side is not called, and the log is the only sign of it.
  // The scene is not checked.
  if (crossInfo.package.empty()) return Log("crossInfo.package is empty");
  if (crossInfo.type.empty()) return Log("crossInfo.type is empty");

  // Any action other than Click is sent as "show".
  const std::string verb = action == CrossActionType::Click ? "click" : "show";
  wire::Attempt([&] { Activity().Call("crossAction", verb, crossInfo.package, crossInfo.type, sceneId); });
}

}  // namespace Vemlo
