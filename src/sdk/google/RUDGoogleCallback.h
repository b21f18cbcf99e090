#pragma once

#include "engine/scene/Component.h"
#include "engine/text/JsonValue.h"
#include "sdk/Callbacks.h"
#include "sdk/google/RUDResults.h"

namespace Vemlo {

// Receives the Java side's messages, reads each into its record and hands that to the channel. Text that cannot be
// read fails a login; any other such message is logged and dropped.
class RUDGoogleCallback final : public engine::Component {
 public:
  // The Java side addresses its messages to this.
  static constexpr const char* objectName = "(pardosdk_callback)";

  struct Handlers {
    Answer<std::optional<RUDLoginResult>> loginResult;
    Answer<RUDAdResult> adResult;
    Answer<RUDSnapshotResult> snapshotResult;
    Answer<std::string> remoteConfigResult;
    Answer<std::string, std::string> requestAssetDeliveryResult;  // Is told a code and its data.
  };

  void Initialize(Handlers channel) { handlers = std::move(channel); }
  void Describe(engine::Fields& fields) override;

  void OnLoginSuc(const std::string& json);
  void OnAdResult(const std::string& json);
  void OnSnapshotResult(const std::string& json);
  void OnRemoteResult(const std::string& config);
  void OnPadResult(const std::string& json);

  // Nothing for a member that is missing or null.
  static std::optional<std::string> ParseToString(const engine::JsonObject& map, std::string_view key);
  // 0 for such a member. Throws for one that is no integer.
  static int ParseToInt(const engine::JsonObject& map, std::string_view key);

 private:
  Handlers handlers;
};

}  // namespace Vemlo
