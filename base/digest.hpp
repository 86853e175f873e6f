// Digests and the text forms of bytes. Byte strings travel as std::string.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vusk {

/// Two lower-case hexadecimal digits for each byte.
std::string ToHex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
/// The 64-bit FNV-1a hash, as 16 hexadecimal digits: quick and needing no library, to name a file, never to prove one.
std::string Fnv1a64Hex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
/// Nothing unless the text is padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace Vusk
