/*
 * Keeps the whole save in memory as a map and gives the database only what changed. Setters and
 * deletes alter `values` and note the key in `changed`; Commit hands both to SaveFile::Write,
 * where a changed key missing from the map counts as deleted. Reads see the map alone, so they
 * show uncommitted changes too.
 */
#include "engine/store/Store.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/store/SaveFile.h"

namespace engine::store {
namespace {

// Null before Open and after Close; Commit then writes nothing and the changes stay noted.
std::unique_ptr<SaveFile> file;
std::unique_ptr<SaveFile> claimed;
std::filesystem::path claimedFolder;
Values values;
Keys changed;
bool ignoringWrites = false;
Trouble trouble = Trouble::None;

template <class T>
const T* Find(std::string_view key) {
  const Value* value = store::Find(key);
  return value ? std::get_if<T>(value) : nullptr;
}

void Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // The comparison includes the kind, so the integer 1 replaces the float 1.0, while an equal
  // value costs no write.
  if (ignoringWrites || (found != values.end() && found->second == value)) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
}

}  // namespace

void Open(const std::filesystem::path& folder) {
  auto opened = claimed && claimedFolder == folder ? std::move(claimed) : std::make_unique<SaveFile>(folder);
  // Nothing in memory is replaced before Load returns, so when it throws, the old values, changes
  // and file remain.
  values = opened->Load();
  changed.clear();
  trouble = Trouble::None;
  file = std::move(opened);
}

void Claim(const std::filesystem::path& folder) {
  claimed = std::make_unique<SaveFile>(folder);
  claimedFolder = folder;
}

bool Commit() {
  if (!file || changed.empty()) return trouble == Trouble::None;
  try {
    file->Write(values, changed);
  } catch (const SaveFile::Failure& failure) {
    // Every frame tries again, so only the first failure in a row is worth a line.
    if (std::exchange(trouble, failure.trouble) == Trouble::None) {
      log::Error(std::string("The game cannot be saved: ") + failure.what());
    }
    return false;
  }
  // Reached only after a successful write. A failure keeps the keys, so the next commit retries
  // them with their newest values.
  changed.clear();
  if (std::exchange(trouble, Trouble::None) != Trouble::None) log::Info("The game is saved again.");
  return true;
}

bool CommitAndFold() {
  const bool committed = Commit();
  if (file) file->Fold();
  return committed;
}

Trouble SaveTrouble() { return trouble; }

void Close() {
  Commit();
  file.reset();
}

Kind KindOf(std::string_view key) {
  if (Find<int64_t>(key)) return Kind::Int;
  if (Find<double>(key)) return Kind::Float;
  return Find<std::string>(key) ? Kind::Text : Kind::Absent;
}

const Value* Find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

int GetInt(std::string_view key, int fallback) {
  const int64_t* value = Find<int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const double* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void Delete(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  // Noted before the erase, since `key` may be a view of the very text that the erase frees.
  changed.emplace(key);
  values.erase(found);
}

void DeleteAll() {
  for (const auto& [key, value] : values) changed.insert(key);
  values.clear();
}

void WipeAndIgnoreWrites() {
  // Comes before the flag and notes every key, so the next commit still carries out the deletion.
  DeleteAll();
  ignoringWrites = true;
}

}  // namespace engine::store
