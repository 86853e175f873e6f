/*
 * Builds the catalogue once, in the constructor, and afterwards only answers look-ups. Load passes
 * its text to FromJson, which passes the parsed document to the constructor, where levels are
 * completed, validated and copied into one list. An id leads to a position in that list, and since
 * the campaign goes in before the expeditions, the position alone tells the two apart. Daily
 * templates are validated but get no position, so Get does not find them.
 */
#include "core/content/content_catalog.hpp"

#include <stdexcept>
#include <utility>

#include "base/lists.hpp"
#include "base/record.hpp"
#include "core/puzzle/puzzle_engine.hpp"

namespace Vusk::Core {

ContentCatalog ContentCatalog::Load(const std::optional<std::string>& resource) {
  if (!resource) {
    throw std::runtime_error("Resources/vusk-content.json is missing. Run scripts/export-native.");
  }
  return FromJson(*resource);
}

ContentCatalog ContentCatalog::FromJson(std::string_view text) {
  auto content = Vusk::FromJson<ContentDocument>(text, OnMismatch::Fail);
  if (!content) {
    throw std::invalid_argument("Invalid content JSON");
  }
  return ContentCatalog(std::move(*content));
}

ContentCatalog::ContentCatalog(ContentDocument content) : document(std::move(content)) {
  for (Level& level : document.campaign) {
    Add(level);
  }
  for (Level& level : document.expeditions) {
    Add(level);
  }
  for (const Level& level : document.dailyTemplates) {
    PuzzleEngine::Validate(level);
  }
  // Comes last because it holds pointers into allLevels, which a later push_back could leave
  // dangling.
  AddEarlierBoards();
}

void ContentCatalog::Add(Level& level) {
  level.chips = PuzzleEngine::Initial(level).chips;  // Fills in empty kinds.
  PuzzleEngine::Validate(level);
  // The size before the push below is the position that the level is about to take, 0 for the
  // first. One index serves both lists, so an id used in the campaign and again in the expeditions
  // is refused too.
  if (!byId.emplace(level.id, allLevels.size()).second) {
    throw std::invalid_argument("Duplicate catalogue ID " + std::to_string(level.id));
  }
  allLevels.push_back(level);
}

void ContentCatalog::AddEarlierBoards() {
  std::map<int, const Level*> levels;
  for (const std::vector<Level>* list : {&allLevels, &document.dailyTemplates}) {
    for (const Level& level : *list) {
      // The first entry for an id stays, so a catalogue level takes precedence over a daily
      // template with the same id.
      levels.emplace(level.id, &level);
    }
  }
  for (const EarlierBoard& board : document.earlierBoards) {
    const auto found = levels.find(board.levelId);
    if (found == levels.end()) {
      throw std::invalid_argument("Earlier board of no level " + std::to_string(board.levelId));
    }
    Level earlier = OnBoard(*found->second, board);
    earlier.chips = PuzzleEngine::Initial(earlier).chips;  // Fills in empty kinds, as for the level itself.
    PuzzleEngine::Validate(earlier);
    earlierById[board.levelId].push_back(std::move(earlier));
  }
}

const Level* ContentCatalog::Get(int id) const {
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : &allLevels[found->second];
}

const std::vector<Level>& ContentCatalog::EarlierBoards(int id) const {
  // Gives the returned reference something that outlives the call when the id has no earlier
  // boards.
  static const std::vector<Level> none;
  const auto found = earlierById.find(id);
  return found == earlierById.end() ? none : found->second;
}

std::optional<int> ContentCatalog::CampaignIndex(int id) const {
  const auto found = byId.find(id);
  // With 500 campaign levels, position 499 is the last of the campaign and 500 the first
  // expedition.
  if (found == byId.end() || found->second >= document.campaign.size()) {
    return std::nullopt;
  }
  return static_cast<int>(found->second);
}

bool ContentCatalog::IsCampaign(const Level& level) const {
  return CampaignIndex(level.id).has_value();
}

bool ContentCatalog::IsExpedition(const Level& level) const {
  return byId.contains(level.id) && !IsCampaign(level);
}

const ExpeditionGroup* ContentCatalog::GroupFor(const Level& level) const {
  return FindBy(document.groups, &ExpeditionGroup::id, level.groupId);
}

}  // namespace Vusk::Core
