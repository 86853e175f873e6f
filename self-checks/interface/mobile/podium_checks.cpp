// The podium's three frames sit close together, undistorted, and hold even a long name and a large score.
#include <fmt/format.h>

#include "account/account_client.hpp"
#include "account/wire/leaderboard.hpp"
#include "base/record.hpp"
#include "self-checks/inspect/rankings_sheet.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/mobile/stages.hpp"

namespace Vusk::QA::MobileUiValidation {
namespace {

// Shows a made-up leaderboard at several phone sizes, measures the first three rows and writes the
// measurements out as a report. CheckPodium swaps in the data and loops over the sizes; for each
// one ShowRankings rebuilds and settles the sheet, MeasurePodium checks the podium and returns a
// sample, and CheckOrdinaryRow makes sure that rank 4 kept its plain look. Measuring relies on
// ShowRankings having finished the layout. The leaderboard, ranking kind, overlay and screen size
// are handed to a restoration before the first change.
struct PodiumLayoutSample {
  int width = 0;
  int height = 0;
  float groupHeight = 0;
  std::vector<float> rowHeights;
  /// Between the artwork of each rank and that of the next.
  std::vector<float> frameGaps;
  VUSK_FIELDS(width, height, groupHeight, rowHeights, frameGaps)
};

// Gathers one sample per screen size. It starts as not passed, and the flag is set after the loop
// over all sizes has ended.
struct PodiumLayoutReport {
  bool passed = false;
  std::vector<PodiumLayoutSample> screens;
  VUSK_FIELDS(passed, screens)
};

// The first entry joins the longest name with the largest score, which is the hardest case for the
// text in a frame. The fourth is there for CheckOrdinaryRow, which needs a row beyond the podium.
Networking::LeaderboardEnvelope SyntheticLeaderboard() {
  return {.kind = "stars",
          .totalPlayers = 4,
          .entries = {{.rank = 1, .stars = 6180, .completed = 2060, .perfect = 49, .name = "СолнечнаяОрбитаСевера"},
                      {.rank = 2, .stars = 147, .completed = 49, .perfect = 48, .name = "Север"},
                      {.rank = 3, .stars = 144, .completed = 48, .perfect = 47, .name = "Орбита"},
                      {.rank = 4, .stars = 100, .completed = 40, .perfect = 20, .name = "Обычная строка"}}};
}

// Checks one of the first three rows: the artwork alone forms its frame, so the row may have
// neither a background nor a padded layout, and both texts must fit inside the artwork.
void CheckPodiumRow(const Ref<Node>& row, const Ref<RawImage>& artwork) {
  Require(!row->Get<VuskGraphic>() && !row->Get<VerticalLayout>(),
          "Podium row still has rectangular background or padding");

  const Ref<Node> frame = artwork;
  const TexturePtr& texture = artwork->GetTexture();
  // The expected shape is that of the part of the texture actually shown. A texture twice as wide
  // as high, of which the left half is used, gives 2 times 0.5 divided by 1, so the frame has to
  // be square.
  Require(texture && KeepsAspect(frame->Width() / frame->Height(),
                                 texture->Aspect() * artwork->Uv().width / artwork->Uv().height),
          "Podium artwork aspect was distorted");
  Require(FillsRow(frame->Height(), row->Height()), "Podium reserves empty space above or below its artwork");
  for (const char* path : {"PodiumText/PodiumName", "PodiumText/PodiumScore"}) {
    const Ref<TextLabel> label = frame->Find<TextLabel>(path);
    // Wrapping is demanded besides fitting, because a short name would fit even in a label that
    // cannot break its line.
    Require(Contained(label, frame) && label->Wraps(), "Podium text escapes its frame");
  }
}

PodiumLayoutSample MeasurePodium(const Ref<Node>& content, Vec2 screen) {
  const Ref<Node> group = content->Find("PodiumRanks");
  Require(static_cast<bool>(group), "Compact podium group missing");
  // Counted over the whole sheet and not just the group, so wings on the fourth row would raise
  // the count to four and fail.
  Require(std::ranges::count_if(AllNamed<RawImage>(content, "RankWings"), ShowsArtwork) == 3,
          "Selected podium wing artwork missing");

  PodiumLayoutSample sample{
      .width = static_cast<int>(screen.x), .height = static_cast<int>(screen.y), .groupHeight = group->Height()};
  // Empty for the first rank, which has nothing above it. Three rows therefore give three heights
  // but two gaps.
  std::optional<float> previousBottom;
  for (int rank = 1; rank <= 3; ++rank) {
    const Ref<Node> row = group->Find(fmt::format("Rank {}", rank));
    const Ref<RawImage> artwork = row->First<RawImage>();
    CheckPodiumRow(row, artwork);

    // Bounds are taken relative to the group, which gives the three frames one common scale to be
    // compared on.
    const Rect frame = artwork->GetNode().BoundsIn(group);
    if (previousBottom) {
      // Heights grow upwards, so the upper frame's bottom is the larger number. A bottom at 100
      // and a top at 98 leave a gap of 2, while a top at 103 gives minus 3, an overlap.
      const float gap = *previousBottom - frame.Top();
      Require(PodiumGapFits(gap), fmt::format("Podium artwork overlaps or has excess spacing: {}", gap));
      sample.frameGaps.push_back(gap);
    }
    previousBottom = frame.Bottom();
    sample.rowHeights.push_back(row->Height());
  }
  return sample;
}

// The counterpart to CheckPodiumRow: the fourth row must have the background and the padding that
// the podium rows have to do without.
void CheckOrdinaryRow(const Ref<Node>& content) {
  const Ref<VerticalLayout> layout = content->Find<VerticalLayout>("Rank 4");
  Require(content->Find<VuskGraphic>("Rank 4") && layout && layout->GetPadding().left == 10,
          "Ordinary leaderboard row changed");
}

// The order matters. The size is changed and given time first, so the sheet is built for the new
// screen; then it is fitted and laid out by force, so that the measurements are not those of a
// half-finished layout.
Routine ShowRankings(VuskApp& app, Vec2 size) {
  SetScreenSize(app, size);
  co_await Seconds(0.3);
  app.Rankings().BuildRankings();
  co_await NextFrame();
  app.sheets.FitOverlay();
  co_await NextFrame();
  ForceLayout(app);
}

}  // namespace

Routine CheckPodium(VuskApp& app, std::string destination) {
  // A reference into the rankings sheet itself, so assigning to it selects what BuildRankings
  // shows. The restoration copies the old value before the assignment below.
  UI::RankingKind& kind = Inspect(app.Rankings()).Kind();
  const Restoration restoration(
      app.host, {
                    [&app, leaderboard = app.Account().Leaderboard()] { app.Account().SetLeaderboard(leaderboard); },
                    [&kind, before = kind] { kind = before; },
                    [&app] { app.sheets.CloseOverlay(); },
                    [&app] { SetScreenSize(app, {360, 800}); },
                });
  app.Account().SetLeaderboard(std::make_shared<Networking::LeaderboardEnvelope>(SyntheticLeaderboard()));
  kind = UI::RankingKind::Stars;

  PodiumLayoutReport report;
  for (const Vec2 size : PhoneSizes) {
    co_await ShowRankings(app, size);
    // The sample records the size that the display reports, not the one that was asked for.
    report.screens.push_back(MeasurePodium(app.sheets.Content(), app.host.display.Size()));
    CheckOrdinaryRow(app.sheets.Content());
    co_await Capture(app, destination, fmt::format("native-ranking-compact-{}.png", SizeName(size)));
  }
  report.passed = true;
  DeclarePassed(app, JoinPath(destination, PodiumPassFile), ToJson(report, JsonStyle::Indented),
                "VUSK_COMPACT_PODIUM_PASSED: 360x640, 360x800, 430x932; frame bounds separated by two canvas units "
                "without letterboxing or overlapping text");
}

}  // namespace Vusk::QA::MobileUiValidation
