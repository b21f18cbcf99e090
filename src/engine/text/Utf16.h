#pragma once

#include <string>
#include <string_view>

namespace engine {

// Between our UTF-8 and the UTF-16 of other runtimes. Whatever is malformed becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace engine
