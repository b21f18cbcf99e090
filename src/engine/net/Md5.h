#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The MD5 digest of a file's bytes, as 32 lower-case hex digits. It tells whether a file has changed and protects
// nothing. Throws when the file cannot be read.
std::string Md5OfFile(const std::filesystem::path& path);

}  // namespace engine
