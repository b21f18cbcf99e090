#include "engine/net/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "engine/core/Error.h"

namespace engine {

std::string Md5OfFile(const std::filesystem::path& path) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");

  std::ifstream file(path, std::ios::binary);
  for (std::array<char, 16 << 10> block; file;) {
    file.read(block.data(), block.size());
    EVP_DigestUpdate(context.get(), block.data(), file.gcount());
  }
  if (!file.eof()) throw Error("Cannot read " + path.string());

  std::array<unsigned char, 16> digest{};
  EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
