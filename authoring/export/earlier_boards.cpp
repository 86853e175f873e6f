/*
 * Carries old boards over from the content file that is being replaced. ReleasedContent reads that
 * file, and KeepEarlierBoards matches its levels with the new ones by id, collects the boards that
 * changed and drops those that no longer count as earlier.
 */
#include "authoring/export/earlier_boards.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/record.hpp"

namespace Vusk::Authoring {
namespace {

using Core::ContentDocument;
using Core::EarlierBoard;
using Core::Level;

/// The campaign, the expeditions and the daily templates, by id.
std::map<int, const Level*> LevelsById(const ContentDocument& content) {
  // Points into the content, which must outlive the map.
  std::map<int, const Level*> levels;
  for (const auto* list : {&content.campaign, &content.expeditions, &content.dailyTemplates}) {
    for (const Level& level : *list) {
      levels.emplace(level.id, &level);
    }
  }
  return levels;
}

bool Listed(const std::vector<EarlierBoard>& boards, const EarlierBoard& board) {
  return std::ranges::any_of(boards, [&](const EarlierBoard& listed) { return Core::SameBoard(listed, board); });
}

}  // namespace

ContentDocument ReleasedContent(const Files& files, const std::string& path) {
  if (!files.Exists(path)) {
    return {};
  }
  auto released = FromJson<ContentDocument>(files.Read(path), OnMismatch::Fail);
  if (!released) {
    throw std::runtime_error(path + " is not a content document, and the boards it keeps would be lost");
  }
  return std::move(*released);
}

ContentDocument KeepEarlierBoards(const ContentDocument& released, ContentDocument fresh) {
  const std::map<int, const Level*> levels = LevelsById(fresh);
  std::vector<EarlierBoard> boards = released.earlierBoards;
  for (const auto& [id, level] : LevelsById(released)) {
    const auto now = levels.find(id);
    const EarlierBoard board = Core::BoardOf(*level);
    if (now != levels.end() && !Core::SameBoard(board, Core::BoardOf(*now->second)) && !Listed(boards, board)) {
      boards.push_back(board);
    }
  }
  // Comes after the additions and goes over the older entries as well. If level 7 went from board
  // A to B and now returns to A, B has just been added, and A is removed here as the level's own.
  std::erase_if(boards, [&](const EarlierBoard& board) {
    const auto now = levels.find(board.levelId);
    return now == levels.end() || Core::SameBoard(board, Core::BoardOf(*now->second));
  });
  // Stable, so that the boards of one level stay in the order in which they were replaced.
  std::ranges::stable_sort(boards, {}, &EarlierBoard::levelId);
  fresh.earlierBoards = std::move(boards);
  return fresh;
}

}  // namespace Vusk::Authoring
