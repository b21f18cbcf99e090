#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files that ship with the game, by their path below assets/.
namespace engine::assets {

// Searched before the folders beside the program. For tests and tools.
void AddRoot(const std::filesystem::path& folder);

std::optional<std::filesystem::path> Locate(std::string_view file);
// Throws an AssetError when there is no such file.
std::string ReadFile(std::string_view file);

// The resource paths, sorted and without the extension, of such files in `folder` ("" for all) and below.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace engine::assets
