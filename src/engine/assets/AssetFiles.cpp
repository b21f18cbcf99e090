/*
 * Looks files up in an ordered list of root folders, where a file in an earlier root hides one of
 * the same path in a later root. `ReadFile` finds its file through `Locate`, while `List` merges
 * what the roots hold.
 */
#include "engine/assets/AssetFiles.h"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "engine/assets/DataNode.h"

namespace engine::assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
  static std::vector<fs::path> roots = [] {
    // The link names the running program itself, so the assets are found whatever the working
    // directory is.
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    return std::vector{beside / "assets", beside / "built-assets"};
  }();
  return roots;
}

}  // namespace

// Goes to the front, so the root added last is searched first.
void AddRoot(const fs::path& folder) { Roots().insert(Roots().begin(), folder); }

std::optional<fs::path> Locate(std::string_view file) {
  std::error_code ignored;
  for (const fs::path& root : Roots()) {
    if (fs::is_regular_file(root / file, ignored)) return root / file;
  }
  return std::nullopt;
}

std::string ReadFile(std::string_view file) {
  // A file that was not found becomes an empty path, which fails to open and is reported below.
  // Opening at the end makes `tellg` give the size.
  std::ifstream stream(Locate(file).value_or(fs::path()), std::ios::binary | std::ios::ate);
  if (!stream) throw AssetError(fmt::format("{}: there is no such asset", file));
  std::string bytes(stream.tellg(), '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes))) throw AssetError(fmt::format("{}: cannot be read", file));
  return bytes;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
  // The set sorts the paths and keeps one copy of a path that several roots share.
  std::set<std::string> paths;
  std::error_code ignored;
  for (const fs::path& root : Roots()) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
      const std::string file = entry.path().lexically_relative(root).generic_string();
      if (!entry.is_regular_file() || !file.ends_with(extension)) continue;
      paths.insert(file.substr(0, file.size() - extension.size()));
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace engine::assets
