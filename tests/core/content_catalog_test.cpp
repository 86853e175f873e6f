#include "core/content/content_catalog.hpp"

#include <gtest/gtest.h>

#include "base/record.hpp"
#include "tests/core/fixtures.hpp"

namespace Vusk::Core {
namespace {

using namespace Testing;

TEST(ContentCatalog, LooksLevelsUpByIdAlone) {
  ContentDocument content = SmallContent();
  content.dailyTemplates = {PlainLevel(900)};
  const ContentCatalog catalog = ContentCatalog::Load(ToJson(content));

  EXPECT_EQ(catalog.AllLevels().size(), 6U);
  EXPECT_EQ(*catalog.Get(101), content.expeditions[0]);
  EXPECT_EQ(catalog.Get(900), nullptr);
  for (const int id : {4, 101, 900}) {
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
  EXPECT_EQ(catalog.Campaign().at(0).chips.at(0).kind, "push");
  EXPECT_EQ(catalog.Get(1)->chips.at(0).kind, "push");
  EXPECT_EQ(catalog.DailyTemplates().at(0).chips.at(0).kind, "push");
}

TEST(ContentCatalog, RefusesBrokenContent) {
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "Resources/vusk-content.json is missing. Run scripts/export-native."},
      {"{", "Invalid content JSON"},
      {R"({"campaign": 7})", "Invalid content JSON"},
      {R"({"expeditions": [{"size": 9}]})", "Invalid size"},
      {R"({"dailyTemplates": [{"size": 3, "chips": [{"kind": ""}], "goals": [{}]}]})", "Invalid chip"},
      {ToJson(ContentDocument{.campaign = {PlainLevel(7)}, .expeditions = {PlainLevel(7)}}),
       "Duplicate catalogue ID 7"},
  };
  for (const auto& [resource, message] : cases) {
    EXPECT_EQ(MessageOf([&] { return ContentCatalog::Load(resource); }), message);
  }
}

}  // namespace
}  // namespace Vusk::Core
