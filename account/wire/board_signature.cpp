/*
 * Writes a board as one canonical text and hashes it. The lists are sorted first, as copies, so
 * the caller's level keeps its order. A change to the separators, the letters or the order of the
 * sections changes the digest, and signatures made earlier no longer match.
 */
#include "account/wire/board_signature.hpp"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "base/digest.hpp"

namespace Vusk::Networking {
namespace {

void AppendChips(std::string& text, std::vector<Core::Chip> chips) {
  std::ranges::stable_sort(chips, {}, &Core::Chip::id);
  for (const Core::Chip& chip : chips) {
    // A chip with no kind and one with an explicit "push" must give the same signature.
    const std::string kind = chip.kind.empty() ? "push" : chip.kind;
    text += fmt::format("|{},{},{},{},{},{}", chip.id, chip.r, chip.c, chip.mark, kind, chip.locked);
  }
}

void AppendPoints(std::string& text, char letter, std::vector<Core::Point> points) {
  std::ranges::sort(points, {}, [](const Core::Point& point) { return std::tuple(point.r, point.c, point.mark); });
  // Written even for an empty list. A goal at 1, 2 with mark 3 gives "|g;1,2,3".
  text += fmt::format("|{}", letter);
  for (const Core::Point& point : points) {
    text += fmt::format(";{},{},{}", point.r, point.c, point.mark);
  }
}

}  // namespace

std::string BoardSignature(const Core::Level& level) {
  std::string text = fmt::format("{}:{}", level.size, level.par);
  AppendChips(text, level.chips);
  AppendPoints(text, 'g', level.goals);
  AppendPoints(text, 'w', level.walls);
  AppendPoints(text, 'i', level.ice);
  return Sha256Hex(text);
}

}  // namespace Vusk::Networking
