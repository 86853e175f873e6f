/*
 * Turns a secret and a topic into a repeatable random generator: the same pair gives the same
 * draw, another topic a different one.
 */
#include "server/cups/draw.hpp"

#include <fmt/format.h>

#include "base/digest.hpp"

namespace Vusk::Server::Cups {

std::string SeedFor(std::string_view secret, std::string_view topic) {
  return Sha256Hex(fmt::format("{}:{}", secret, topic));
}

SeededRandom DrawFor(std::string_view secret, std::string_view topic) {
  constexpr int Hexadecimal = 16;
  constexpr std::size_t DigitsIn64Bits = 16;
  // Sixteen hexadecimal digits fill 64 bits; more could overflow stoull, which throws.
  return SeededRandom(std::stoull(SeedFor(secret, topic).substr(0, DigitsIn64Bits), nullptr, Hexadecimal));
}

}  // namespace Vusk::Server::Cups
