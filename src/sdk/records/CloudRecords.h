/*
 * Plain records that carry cloud saves to and from JSON. Each lists its fields in Describe, where
 * the quoted names, including their capitals, are the ones used in the JSON. ArchiveKeyInfo tells
 * a slot's version without its text; the records with a content field carry the text too.
 */
#pragma once

#include "engine/text/Json.h"

// Cloud saves: named slots, each with a version and a text.
namespace Vemlo {

struct ArchiveKeyInfo {
  void Describe(engine::JsonFields& json) { json("key", key)("version", version); }

  std::string key;
  int64_t version = 0;
};

struct CloudArchiveGetKeysResult {
  void Describe(engine::JsonFields& json) { json("KeyVersion", KeyVersion); }

  std::vector<ArchiveKeyInfo> KeyVersion;
};

// Holds the same three values as TOVArchiveKeyData, but under capitalised JSON names.
struct CloudArchiveGetDateResult {
  void Describe(engine::JsonFields& json) { json("Key", Key)("Version", Version)("Content", Content); }

  std::string Key;
  int64_t Version = 0;
  std::string Content;
};

// The player of the saved-games login.
struct SnapshotPlayerInfo {
  void Describe(engine::JsonFields& json) { json("playerId", playerId)("playerName", playerName); }

  std::string playerId;
  std::string playerName;
};

// The requests of the platform API.

struct TOVArchiveKeyData {
  // Replaces version and text together and leaves the key, so the record stays bound to its slot.
  void Set(int64_t newVersion, std::string newContent) {
    version = newVersion;
    content = std::move(newContent);
  }
  // A full copy: a later Set on either one does not show in the other.
  TOVArchiveKeyData Clone() const { return *this; }
  void Describe(engine::JsonFields& json) { json("key", key)("version", version)("content", content); }

  std::string key;
  int64_t version = 0;
  std::string content;
};

struct TOVArchiveReq64KData {
  void Describe(engine::JsonFields& json) { json("version", version)("key", key)("content", content); }

  int64_t version = 0;
  std::string key;
  std::string content;
};

struct TOVArchiveReqAllKeyData {
  void Describe(engine::JsonFields& json) { json("keys", keys)("count", count); }

  std::vector<ArchiveKeyInfo> keys;
  // A field of its own: adding to `keys` does not change it.
  int count = 0;
};

}  // namespace Vemlo
