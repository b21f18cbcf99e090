#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// MD5 digests, as 32 lower-case hex digits. They tell things apart and protect nothing.
std::string Md5OfText(std::string_view text);
// Throws when the file cannot be read.
std::string Md5OfFile(const std::filesystem::path& path);

}  // namespace engine
