#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

// The saved state: integers, floats and texts under text keys. Reads and writes go to memory, and a frame is a
// transaction: what changed in it reaches the disk at its end, all or nothing. Until it is opened, the store is empty
// and keeps everything in memory.
namespace engine::store {

enum class Kind { Absent, Int, Float, Text };
// A value as the save holds it: every integer in all its 64 bits, and every real number in double precision, so that a
// reader sees what was written and not what it would be cut to.
using Value = std::variant<int64_t, double, std::string>;
// Why saving fails, for the player to be told.
enum class Trouble { None, DiskFull, ReadOnly, Other };

// Replaces what is in memory by `folder`/save.db. A file that cannot be read, or whose table is not the game's own, is
// set aside untouched and logged, and the game begins anew; so is a value of a kind that the game never writes. Throws
// an Error that the player can read when another copy of the game holds the folder or its save, the save has another
// name (a hard link), or the folder has no room or may not be written to.
void Open(const std::filesystem::path& folder);
// Claims `folder` for this copy of the game ahead of Open, and refuses it as Open would when another copy holds it or
// it may not be written to, but makes nothing in it: for a start that may still be refused for another reason.
void Claim(const std::filesystem::path& folder);
// Writes what changed. A failure is logged, the last good save stays, and the next commit tries again.
bool Commit();
// Commits, and leaves the save in one file that takes no more room than it needs. For the moments after which the
// game may be ended without a word: going to the background, and quitting.
bool CommitAndFold();
// Why the last commit failed, or None once one has worked.
Trouble SaveTrouble();
// Commits and lets go of the folder.
void Close();

Kind KindOf(std::string_view key);
inline bool Has(std::string_view key) { return KindOf(key) != Kind::Absent; }
// What the save holds under the key, exactly as it was written, or null. For the readers that must tell damage from a
// value of their kind.
const Value* Find(std::string_view key);

// A key of another kind reads as the fallback too, and so does an integer that an int cannot hold.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

void Delete(std::string_view key);
void DeleteAll();
// Deletes everything and ignores all later writes, so that nothing saves itself again on the way out.
void WipeAndIgnoreWrites();

}  // namespace engine::store
