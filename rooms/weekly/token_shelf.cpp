/*
 * Lays out weekly tokens as medals, newest first, in rows of four and no more than eight in all.
 * The list comes by value and is sorted here, so the caller's own order stays as it was. A medal
 * takes its year and week number from the Monday stored in the token, and its colours and caption
 * from whether the token was won alone or in a team.
 */
#include "rooms/weekly/token_shelf.hpp"

#include <fmt/format.h>

#include "base/date.hpp"
#include "base/lists.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

using Networking::WeekToken;

constexpr int ShelfSize = 8;
constexpr int MedalsPerRow = 4;
constexpr float MedalHeight = 98;

struct MedalLook {
  Color face;
  Color ink;
  Color rim;
  const char* caption;
};

constexpr MedalLook TeamLook{Hex("A7CFC2"), Hex("254B49"), Hex("D4EBDE"), "ВМЕСТЕ"};
constexpr MedalLook SoloLook{Hex("E4C37F"), Hex("69471E"), Hex("F8DF9F"), "СОЛО"};

struct IsoWeek {
  int year;
  int number;
};

/// A week belongs to the year of its Thursday.
IsoWeek IsoWeekOf(const Date& monday) {
  // When 1 January is a Wednesday, this Thursday is 2 January, and the week belongs to the new
  // year though its Monday still lies in December.
  const Date thursday = monday.AddDays(3);
  const Date newYear{thursday.year, 1, 1};
  // The year's first Thursday is 0 to 6 days after 1 January, which the division turns into week
  // 1; a Thursday 7 to 13 days after it is in week 2.
  return {thursday.year, static_cast<int>((thursday.DayNumber() - newYear.DayNumber()) / 7 + 1)};
}

void BuildWeeklyTokenMedal(const Factory& ui, const Ref<Node>& parent, const WeekToken& token) {
  const MedalLook& look = token.source == Networking::TokenSource::Team ? TeamLook : SoloLook;
  // A week that cannot be read falls back to a default Date, so the medal is still drawn. The
  // weekly store drops such tokens when it loads.
  const IsoWeek week = IsoWeekOf(Date::Parse(token.week).value_or(Date{}));
  const Ref<Node> medal = ui.Rect(parent, fmt::format("WeekToken {} {}", token.week, token.source));
  Flex(Height(medal, MedalHeight));
  // The shadow is 3 larger than the face and sits 4 lower, so it shows mostly along the bottom
  // edge.
  ui.Graphic(medal, "TokenShadow", VuskShape::Circle, Hex("142A31"), 69, {0, -1});
  ui.Graphic(medal, "TokenFace", VuskShape::Circle, look.face, 66, {0, 3})->SetShaded();
  ui.Graphic(medal, "TokenRim", VuskShape::Ring, look.rim, 62, {0, 3})->SetStroke(1.5F);

  const auto engrave = [&](std::string text, int size, Color ink, Vec2 box, float y) {
    const Ref<TextLabel> label = ui.Label(medal, std::move(text), size, ink)->SetAlign(Align::MiddleCentre);
    Centre(label, box.x, box.y, {0, y});
    return label;
  };
  engrave(std::to_string(week.year), 10, look.ink, {56, 14}, 23);
  engrave(fmt::format("{:02}", week.number), 23, look.ink, {56, 27}, 4)->SetBold();
  engrave(look.caption, 8, look.ink, {57, 13}, -17)->SetBold();
  engrave("НЕДЕЛЯ", 9, ui.palette.muted, {65, 15}, -40);
}

}  // namespace

void BuildTokenShelf(const Factory& ui, const Ref<Node>& parent, std::vector<WeekToken> tokens) {
  if (tokens.empty()) {
    return;
  }
  ui.Label(parent, "ТВОИ ПАМЯТНЫЕ ЖЕТОНЫ", 14, ui.palette.muted, 24);
  // The order must be set before the loop, whose limit cuts off the end of the list. Tokens of the
  // same week keep the order they came in.
  std::ranges::stable_sort(tokens, std::greater{}, &WeekToken::week);
  Ref<Node> row;
  for (int place = 0; place < std::min(ShelfSize, Count(tokens)); ++place) {
    // Places 0 and 4 open a row; with nine tokens the ninth is not shown.
    if (place % MedalsPerRow == 0) {
      row = ui.Row(parent, "WeeklyTokenShelf", MedalHeight, 6);
    }
    BuildWeeklyTokenMedal(ui, row, tokens[place]);
  }
}

}  // namespace Vusk::UI
