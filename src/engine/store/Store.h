#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The saved state: integers, floats and texts under text keys. Reads and writes go to memory, and a frame is a
// transaction: what changed in it reaches the disk at its end, all or nothing. Until it is opened, the store is empty
// and keeps everything in memory.
namespace engine::store {

enum class Kind { Absent, Int, Float, Text };
// Why saving fails, for the player to be told.
enum class Trouble { None, DiskFull, ReadOnly, Other };

// Replaces what is in memory by `folder`/save.db. A file that cannot be read, or whose table is not the game's own, is
// set aside and logged, and the game begins anew. Throws an Error that the player can read when another copy of the
// game holds the folder, or the folder has no room or may not be written to.
void Open(const std::filesystem::path& folder);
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

// A key of another kind reads as the fallback too.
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
