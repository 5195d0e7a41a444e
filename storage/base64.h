// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
#pragma once

#include <string>
#include <string_view>

namespace storage {

std::string Base64Encode(std::string_view text);

}  // namespace storage
