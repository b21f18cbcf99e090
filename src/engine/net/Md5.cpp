/*
 * Runs text and files through the same stream loop, so equal bytes give equal digests.
 */
#include "engine/net/Md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Error.h"

namespace engine {
namespace {

std::string Digest(std::istream& bytes) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || !EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr)) throw Error("MD5 is not available");

  // A short read sets the stream's fail bit and ends the loop, but gcount still tells how much it
  // brought: 20,000 bytes go in as 16,384 and then 3,616.
  for (std::array<char, 16 << 10> block; bytes;) {
    bytes.read(block.data(), block.size());
    EVP_DigestUpdate(context.get(), block.data(), bytes.gcount());
  }

  std::array<unsigned char, 16> digest{};
  EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

std::string Md5OfText(std::string_view text) {
  std::istringstream bytes{std::string(text)};
  return Digest(bytes);
}

std::string Md5OfFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::string digest = Digest(file);
  // A file that did not open, or a read that broke off, never reaches the end, and its digest
  // would cover too few bytes.
  if (!file.eof()) throw Error("Cannot read " + path.string());
  return digest;
}

}  // namespace engine
