/*
 * Feeds small documents, written as JSON, through the catalogue's two loaders and checks what
 * comes out: lookups by id, defaults, earlier boards joined to their levels, and the exact message
 * for content that is refused.
 */
#include "core/content/content_catalog.hpp"

#include <gtest/gtest.h>

#include "base/record.hpp"
#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

using namespace Testing;

// A daily template is in the catalogue but takes no part in lookups: id 900 is missing from Get
// and belongs to neither the campaign nor the expeditions.
TEST(ContentCatalog, LooksLevelsUpByIdAlone) {
  ContentDocument content = SmallContent();
  content.dailyTemplates = {PlainLevel(900)};
  const ContentCatalog catalog = ContentCatalog::Load(ToJson(content));

  EXPECT_EQ(catalog.AllLevels().size(), 6U);
  EXPECT_EQ(*catalog.Get(101), content.expeditions[0]);
  EXPECT_EQ(catalog.Get(900), nullptr);
  for (const int id : {4, 101, 900}) {
    // The level passed in carries nothing but an id, which shows that the answer does not rest on
    // its other fields.
    EXPECT_EQ(catalog.IsCampaign({.id = id}), id == 4);
    EXPECT_EQ(catalog.IsExpedition({.id = id}), id == 101);
  }
  EXPECT_EQ(catalog.GroupFor(content.expeditions[0])->reward, "glacier");
  EXPECT_EQ(catalog.GroupFor(content.campaign[0]), nullptr);
}

TEST(ContentCatalog, FillsInWhatALevelLeavesOut) {
  const ContentCatalog catalog = ContentCatalog::FromJson(R"({
    "campaign": [{"id": 1, "size": 3, "chips": [{"kind": ""}], "goals": [{"r": 1}]}],
    "dailyTemplates": [{"size": 3, "chips": [{}], "goals": [{"r": 1}]}]})");
  // A campaign chip with an empty kind becomes a push chip. For a daily template the kind is left
  // out altogether; an empty one there is refused, as a case further down shows.
  EXPECT_EQ(catalog.Campaign().at(0).chips.at(0).kind, "push");
  EXPECT_EQ(catalog.Get(1)->chips.at(0).kind, "push");
  EXPECT_EQ(catalog.DailyTemplates().at(0).chips.at(0).kind, "push");
}

TEST(ContentCatalog, GivesEachLevelItsEarlierBoardsWithItsOwnTexts) {
  ContentDocument content = SmallContent();
  content.dailyTemplates = {PlainLevel(900)};
  // The goal of this board is in the third column, which gives the {0, 2} expected below. The kind
  // is emptied to see that earlier boards get the default too.
  EarlierBoard moved = BoardOf(Board("p.o"));
  moved.chips[0].kind = "";
  moved.levelId = 2;
  content.earlierBoards = {
      moved, BoardOf(PlainLevel(900)), {.levelId = 2, .size = 3, .par = 9, .chips = {{}}, .goals = {{1, 1}}}};
  const ContentCatalog catalog = ContentCatalog::FromJson(ToJson(content));

  const std::vector<Level>& earlier = catalog.EarlierBoards(2);
  // Both boards of level 2 come back in the order of the document, although one of another level
  // stands between them.
  ASSERT_EQ(earlier.size(), 2U);
  EXPECT_EQ(earlier[0].walls, std::vector<Point>{}) << "the earlier board's cells, not the present ones";
  EXPECT_EQ(earlier[0].goals, (std::vector<Point>{{0, 2}}));
  EXPECT_EQ(earlier[0].chips[0].kind, "push");
  EXPECT_EQ(earlier[1].par, 9);
  for (const Level& level : earlier) {
    // An earlier board brings its own cells and par, but takes the id and title of the present
    // level.
    EXPECT_EQ(level.id, 2);
    EXPECT_EQ(level.title, content.campaign[1].title);
  }
  // Daily templates have earlier boards as well, even though Get does not find them by id.
  EXPECT_EQ(catalog.EarlierBoards(900).size(), 1U);
  EXPECT_EQ(catalog.EarlierBoards(1).size(), 0U);
  EXPECT_EQ(*catalog.Get(2), content.campaign[1]) << "the present board stays the level's own";
}

TEST(ContentCatalog, RefusesBrokenContent) {
  // No value at all stands for a missing resource, which has a message apart from that for
  // unreadable JSON. Messages are compared whole, so a change of wording must be made here too.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "Resources/vusk-content.json is missing. Run scripts/export-native."},
      {"{", "Invalid content JSON"},
      {R"({"campaign": 7})", "Invalid content JSON"},
      {R"({"expeditions": [{"size": 9}]})", "Invalid size"},
      {R"({"dailyTemplates": [{"size": 3, "chips": [{"kind": ""}], "goals": [{}]}]})", "Invalid chip"},
      {ToJson(ContentDocument{.campaign = {PlainLevel(7)}, .expeditions = {PlainLevel(7)}}),
       "Duplicate catalogue ID 7"},
      {R"({"campaign": [{"id": 7, "size": 3, "chips": [{}], "goals": [{"r": 1}]}],
           "earlierBoards": [{"levelId": 8, "size": 3, "chips": [{}], "goals": [{"r": 1}]}]})",
       "Earlier board of no level 8"},
      {R"({"campaign": [{"id": 7, "size": 3, "chips": [{}], "goals": [{"r": 1}]}],
           "earlierBoards": [{"levelId": 7, "size": 3, "chips": [{}], "goals": [{"r": 1}, {"r": 2}]}]})",
       "Invalid goals"},
  };
  for (const auto& [resource, message] : cases) {
    EXPECT_EQ(MessageOf([&] { return ContentCatalog::Load(resource); }), message);
  }
}

}  // namespace
}  // namespace Vusk::Core
