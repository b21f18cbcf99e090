#pragma once

#include <filesystem>
#include <string>

namespace test {

// Runs SQL on a database file, as a program that knows nothing of the game would.
void RunSql(const std::filesystem::path& file, const std::string& sql);
// Puts a value into the save in `folder` as such a program could: `sqlValue` is SQL, such as 4294967301, 1e18, 'x',
// x'01' or NULL, and may be of a kind that the store itself never writes.
void WriteSaved(const std::filesystem::path& folder, const std::string& key, const std::string& sqlValue);

}  // namespace test
