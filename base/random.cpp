/*
 * Turns the 64-bit words of `Next`, from the system or from a seed, into ranges, fractions, bytes
 * and identifiers.
 */
#include "base/random.hpp"

#include <array>
#include <bit>
#include <stdexcept>

#include <openssl/rand.h>

#include "base/digest.hpp"

namespace Vusk {

int Random::Between(int low, int high) {
  if (high < low) {
    throw std::invalid_argument("Empty range");
  }
  // Widened first, as the full int range has 2^32 values. Between(1, 6) has span 6, so a word of
  // 20 gives 1 + 2 = 3.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

double Random::Fraction() {
  // Keeps 53 bits, as many as a double holds exactly, so rounding can never reach 1.
  return static_cast<double>(Next() >> 11) * 0x1p-53;
}

std::string Random::Bytes(std::size_t count) {
  std::string bytes(count, '\0');
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Draws one word per eight bytes and uses its lowest byte first.
    word = i % sizeof word == 0 ? Next() : word >> 8;
    bytes[i] = static_cast<char>(word);
  }
  return bytes;
}

std::string Random::NewId() {
  return ToHex(Bytes(16));
}

std::uint64_t SystemRandom::Next() {
  std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) {
    throw std::runtime_error("The system has no source of randomness");
  }
  return std::bit_cast<std::uint64_t>(bytes);
}

// SplitMix64.
std::uint64_t SeededRandom::Next() {
  state += 0x9e3779b97f4a7c15;
  std::uint64_t mixed = state;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

}  // namespace Vusk
