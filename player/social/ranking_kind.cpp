/*
 * Holds the wording of the four leaderboards and formats a player's score at three levels of
 * detail. RankingValue gives the bare figure, and PodiumScore and RowScore build on it, so a
 * change to that figure shows in all three. Each switch names the special boards and leaves the
 * rest to its default branch, which serves the Elo boards.
 */
#include "player/social/ranking_kind.hpp"

#include <fmt/format.h>

#include "account/wire/leaderboard.hpp"
#include "base/counted.hpp"

namespace Vusk::UI {
namespace {

using Networking::LeaderboardEntry;

constexpr const char* EmptyLeague = "Лига ждёт первые рейтинговые игры.";

// Race and duel differ only in the games named here. The result is built at run time, which is why
// RankingWords holds its explanation as a std::string beside plain pointers to literals.
std::string LeagueExplanation(const char* games) {
  return fmt::format(
      "Отдельный Elo {}. Начальное значение сохранено из прежней общей лиги; новые игры меняют только этот режим.",
      games);
}

}  // namespace

// The id is more than a label: RankingsSheet sends it when asking for a board and compares it with
// the kind of the board it holds. Changing one here changes both.
RankingWords WordsOf(RankingKind kind) {
  switch (kind) {
    case RankingKind::Stars:
      return {"stars", "Звёзды", "Созвездие игроков",
              "Звёзды за лучшие проверенные решения кампании и экспедиций. Улучшай результат до трёх звёзд. Задача дня "
              "и неделя в эту таблицу не входят.",
              "Первые проверенные звёзды откроют таблицу."};
    case RankingKind::Cup:
      return {"cup", "Кубок", "Кубок маяков",
              "Победителю финала +2 чаши, второму финалисту +1. В зачёте новые результаты с версии 0.22. Чаши Кубка не "
              "смешиваются с рейтингом гонок и дуэлей.",
              "Первые финалы Кубка откроют таблицу чаш."};
    case RankingKind::Race:
      return {"race", "Гонки", "Рейтинг гонок", LeagueExplanation("рейтинговых гонок"), EmptyLeague};
    // Duel arrives here, and the default also gives every path a return value. A new kind without
    // its own case would silently be worded as the duel.
    default:
      return {"duel", "Дуэли", "Рейтинг дуэлей", LeagueExplanation("классических дуэлей"), EmptyLeague};
  }
}

std::string RankingValue(RankingKind kind, const LeaderboardEntry& entry) {
  switch (kind) {
    case RankingKind::Stars:
      return fmt::format("{} ★", entry.stars);
    case RankingKind::Cup:
      return Counted(entry.cupTrophies, Nouns::Trophies);
    default:
      return fmt::format("{} Elo", entry.rating);
  }
}

std::string PodiumScore(RankingKind kind, const LeaderboardEntry& entry) {
  const std::string value = RankingValue(kind, entry);
  switch (kind) {
    case RankingKind::Stars:
      return fmt::format("{} · {}", value, Counted(entry.completed, Nouns::Levels));
    case RankingKind::Cup:
      return fmt::format("{} · {} · {}", value, Counted(entry.cupWins, Nouns::Wins),
                         Counted(entry.cupFinals, {"финал", "финала", "финалов"}));
    default:
      // A rating of 1200 with 7 wins in 10 games reads "1200 Elo · 7/10 побед".
      return fmt::format("{} · {}/{} побед", value, entry.wins, entry.games);
  }
}

std::string RowScore(RankingKind kind, const LeaderboardEntry& entry) {
  const std::string value = RankingValue(kind, entry);
  switch (kind) {
    case RankingKind::Stars:
      return fmt::format("{} · уровней: {} · идеально: {}", value, entry.completed, entry.perfect);
    case RankingKind::Cup:
      // The cup's row is the podium text with the number of entries added, so edits to the podium
      // text show here too. The other boards word their rows separately.
      return fmt::format("{} · участий: {}", PodiumScore(kind, entry), entry.cupGames);
    default:
      return fmt::format("{} · {} / {}", value, Counted(entry.wins, Nouns::Wins), Counted(entry.games, Nouns::Games));
  }
}

}  // namespace Vusk::UI
