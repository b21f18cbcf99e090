/*
 * Writes to SQLite files directly, without going through the game's store.
 */
#include "support/SqlWrites.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace test {

void RunSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

void WriteSaved(const std::filesystem::path& folder, const std::string& key, const std::string& sqlValue) {
  // Creating the table if needed lets this run before any save exists. The value column has no
  // declared type, so SQLite keeps the kind that the SQL gives.
  RunSql(folder / "save.db",
         "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);"
         "INSERT OR REPLACE INTO prefs VALUES('" +
             key + "', " + sqlValue + ")");
}

}  // namespace test
