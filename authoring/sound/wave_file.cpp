/*
 * Encodes samples as the bytes of a WAV file: nested chunks, each a tag, a length and a body, with
 * numbers stored low byte first.
 */
#include "authoring/sound/wave_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vusk::Authoring {
namespace {

constexpr int PcmEncoding = 1;
constexpr int Channels = 1;
constexpr int BytesPerSample = 2;

std::string LittleEndian(std::uint64_t value, int width) {
  std::string bytes;
  for (int index = 0; index < width; ++index) {
    // The cast keeps the low eight bits: 24000 is 0x5DC0, so a width of 4 gives C0 5D 00 00.
    bytes += static_cast<char>(value >> (8 * index));
  }
  return bytes;
}

std::string Chunk(const char* tag, const std::string& body) {
  return tag + LittleEndian(body.size(), 4) + body;
}

}  // namespace

std::string EncodeWave(const Samples& samples) {
  constexpr int BytesPerSecond = SampleRate * BytesPerSample;
  constexpr int BitsPerSample = 8 * BytesPerSample;
  const std::string format = LittleEndian(PcmEncoding, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
                             LittleEndian(BytesPerSecond, 4) + LittleEndian(BytesPerSample, 2) +
                             LittleEndian(BitsPerSample, 2);
  std::string data;
  for (const double sample : samples) {
    // Clamping keeps the level within 16 bits: 0.5 becomes 16384, and 1.7 becomes 32767.
    const long level = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
    // A negative level wraps to two's complement, so -1 is stored as FF FF.
    data += LittleEndian(static_cast<std::uint64_t>(level), BytesPerSample);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace Vusk::Authoring
