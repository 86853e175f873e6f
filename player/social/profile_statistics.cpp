/*
 * Turns a player's profile into a column of cards for the cup, the race, the duel and, where the
 * profile carries it, the former shared league. Optional parts of the profile fall back to
 * default-constructed records, so the first three cards appear even for someone who has not
 * played. The race and duel cards come from one builder and share their text helpers with the
 * legacy card. Buttons on the cup, race and duel cards lead to the matching leaderboard through
 * app.Rankings().
 */
#include "player/social/profile_statistics.hpp"

#include "account/wire/player_profile.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "player/social/rankings_sheet.hpp"
#include "player/social/rating_title.hpp"

namespace Vusk::UI {
namespace {

using Networking::PlayerCupStats;
using Networking::PlayerMatchStats;

/// Joins a count to its word, so that a narrow card never leaves a number alone on a line of its own.
constexpr const char* Glue = "\u00a0";

// Argument 0 is the no-break space, used three times by its index. Three wins, one loss and no
// draws give "побед: 3 · поражений: 1 · ничьих: 0", which can wrap only around the dots.
std::string Outcomes(const PlayerMatchStats& stats) {
  return fmt::format("побед:{0}{1} · поражений:{0}{2} · ничьих:{0}{3}", Glue, stats.wins, stats.losses, stats.draws);
}

std::string SeedNote(const PlayerMatchStats& stats) {
  // A time of zero or less selects the text for a mode with no new games yet, and leaves
  // seedRating out of it.
  if (stats.seededAt <= 0) {
    return "Начальный рейтинг сохранён из общей лиги. Статистика этого режима начнётся с первой новой игры.";
  }
  return fmt::format("Начальный рейтинг: {} · статистика с 0.22", stats.seedRating);
}

}  // namespace

void ProfileStatistics::Build(const Ref<Node>& content, const Networking::PlayerProfile& profile) {
  BuildCupStats(content, profile.cup.value_or(PlayerCupStats()));
  BuildProfileMatchStats(content, RankingKind::Race, profile.race.value_or(PlayerMatchStats()));
  BuildProfileMatchStats(content, RankingKind::Duel, profile.duel.value_or(PlayerMatchStats()));
  // The legacy card has no fallback record: it needs both a ranked part and its legacyCombined
  // mark, and the first test guards the dereference in the second.
  if (profile.ranked && profile.ranked->legacyCombined) {
    BuildLegacyStats(content, *profile.ranked);
  }
}

void ProfileStatistics::BuildCupStats(const Ref<Node>& content, const PlayerCupStats& cup) {
  const Ref<Node> card = ui.Panel(content, "ProfileCupStats", palette.goalSoft, 12, 12, 5);
  BuildRatingIconTitle(ui, card, "Кубок маяков", CupTrophyArt, "CupProfileAward");
  // The three forms are those Russian needs after 1, 2 and 5: "1 участие", "2 участия", "5
  // участий".
  ui.Label(card,
           fmt::format("{} · {}", Counted(cup.cupTrophies, Nouns::Trophies),
                       Counted(cup.games, {"участие", "участия", "участий"})),
           17, palette.goalColor);
  ui.Label(
      card,
      fmt::format("Побед:{0}{1} · финалов:{0}{2} · выиграно боёв:{0}{3}", Glue, cup.wins, cup.finals, cup.wonBouts), 14,
      palette.textColor);
  ui.Label(card,
           fmt::format("Призовых монет:{0}{1} · верных прогнозов:{0}{2}", Glue, cup.prizeCoins, cup.spectatorCorrect),
           14, palette.muted);
  ui.Label(card, "Победителю финала +2 чаши, второму финалисту +1. Чаши начисляются за новые результаты с версии 0.22.",
           13, palette.muted);
  ui.TextButton(
      card, "Рейтинг Кубка", [this] { app.Rankings().OpenTab(RankingKind::Cup); }, palette.textColor,
      palette.boardColor);
}

void ProfileStatistics::BuildProfileMatchStats(const Ref<Node>& content, RankingKind league,
                                               const PlayerMatchStats& stats) {
  // Anything but Race is laid out as the duel, so passing Stars or Cup would put a duel heading
  // over a button to another board.
  const bool race = league == RankingKind::Race;
  const Ref<Node> card =
      ui.Panel(content, race ? "ProfileRaceStats" : "ProfileDuelStats", palette.boardColor, 12, 12, 4);
  if (race) {
    BuildRatingIconTitle(ui, card, "Рейтинговая гонка", RaceRatingArt, "RaceProfileAward");
  } else {
    ui.Label(card, "Рейтинговая дуэль", 18, palette.textColor);
  }
  ui.Label(card, fmt::format("{} Elo", stats.rating), 18, palette.goalColor);
  ui.Label(card, fmt::format("Игр:{}{} · {}", Glue, stats.games, Outcomes(stats)), 14, palette.muted);
  ui.Label(card, SeedNote(stats), 12, palette.muted);
  // The button takes its caption from the board's own headline, so the two stay in step. The
  // league is captured by value because the click comes after this method has returned.
  ui.TextButton(
      card, WordsOf(league).headline, [this, league] { app.Rankings().OpenTab(league); }, palette.textColor,
      palette.goalSoft);
}

void ProfileStatistics::BuildLegacyStats(const Ref<Node>& content, const PlayerMatchStats& stats) {
  const Ref<Node> card = ui.Panel(content, "ProfileLegacyStats", palette.boardColor, 10, 10, 4);
  ui.Label(card, "Общая история до 0.22", 15, palette.textColor);
  ui.Label(card, fmt::format("{} Elo · игр:{}{} · {}", stats.rating, Glue, stats.games, Outcomes(stats)), 13,
           palette.muted);
  ui.Label(card, "Этот рейтинг стал начальным для гонок и дуэлей. Теперь их рейтинги и статистика меняются отдельно.",
           13, palette.muted);
}

}  // namespace Vusk::UI
