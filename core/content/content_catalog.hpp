// The validated levels, albums and daily templates of the game, with look-up by id. Never changes once built.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/content_document.hpp"

namespace Vusk::Core {

class ContentCatalog {
 public:
  static constexpr const char* ResourceName = "vusk-content";

  /// Builds the catalogue from the text of the packaged resource; throws std::runtime_error when that is missing.
  [[nodiscard]] static ContentCatalog Load(const std::optional<std::string>& resource);
  /// Throws std::invalid_argument when the text is not a content document.
  [[nodiscard]] static ContentCatalog FromJson(std::string_view text);

  /// Throws std::invalid_argument for an invalid level, a repeated id, or an earlier board that is invalid or names no
  /// level.
  explicit ContentCatalog(ContentDocument content = {});

  [[nodiscard]] const std::vector<Level>& Campaign() const { return document.campaign; }
  [[nodiscard]] const std::vector<Level>& Expeditions() const { return document.expeditions; }
  [[nodiscard]] const std::vector<ExpeditionGroup>& Groups() const { return document.groups; }
  [[nodiscard]] const std::vector<Level>& DailyTemplates() const { return document.dailyTemplates; }
  /// The campaign, then the expeditions.
  [[nodiscard]] const std::vector<Level>& AllLevels() const { return allLevels; }

  /// The campaign or expedition level with the id, or null.
  [[nodiscard]] const Level* Get(int id) const;
  /// The level of the id (campaign, expedition or daily template) on each board it had before its present one, oldest
  /// first; empty for a level that never changed.
  [[nodiscard]] const std::vector<Level>& EarlierBoards(int id) const;
  /// The place, from 0, of the campaign level with the id.
  [[nodiscard]] std::optional<int> CampaignIndex(int id) const;

  /// These three go by ids alone, so a copy of a level will do.
  [[nodiscard]] bool IsCampaign(const Level& level) const;
  [[nodiscard]] bool IsExpedition(const Level& level) const;
  [[nodiscard]] const ExpeditionGroup* GroupFor(const Level& level) const;

 private:
  void Add(Level& level);
  void AddEarlierBoards();

  ContentDocument document;
  std::vector<Level> allLevels;
  /// Indexes into allLevels.
  std::map<int, std::size_t> byId;
  std::map<int, std::vector<Level>> earlierById;
};

}  // namespace Vusk::Core
