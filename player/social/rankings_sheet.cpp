/*
 * Shows one leaderboard at a time, with tabs to switch between them. The selected kind drives the
 * whole sheet: opening a tab stores it, rebuilds the sheet from the board the account client
 * holds, and then requests that board anew. The first places go to a podium and the others to
 * cards, with a closing line for a player who is not among those listed. Building only reads held
 * data, and the request is a separate step.
 */
#include "player/social/rankings_sheet.hpp"

#include <ranges>

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "player/account/account_sheet.hpp"
#include "player/social/podium.hpp"
#include "player/social/rating_title.hpp"
#include "rooms/lobby/ranked_sheets.hpp"
#include "ui/text/name_line.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using Networking::LeaderboardEntry;

constexpr int ListedPlaces = 50;
/// The sheet's margins, left and right together.
constexpr float SideMargins = 36;
constexpr float RowPadding = 10;
/// A row's name is smaller than this only when it loses its end.
constexpr int SmallestRowNameSize = 12;

}  // namespace

void RankingsSheet::OpenRankings() {
  BuildRankings();
  RequestBoard();
}

void RankingsSheet::OpenTab(RankingKind kind) {
  // Set before the rebuild, because the headline, tabs, scores and request all read this field.
  rankingsKind = kind;
  OpenRankings();
}

void RankingsSheet::BuildRankings() {
  const RankingWords words = WordsOf(rankingsKind);
  const Ref<Node> content = sheets.Open(Kind, "ПОДТВЕРЖДЕНО СЕРВЕРОМ", words.headline);
  BuildTabs(content);
  BuildIntroduction(content);
  // The board held may belong to another tab. Without comparing its kind, cup entries could appear
  // under the race headline until the new board arrived; the loading text stands there instead.
  if (const auto board = app.Account().Leaderboard(); board && board->kind == words.id) {
    BuildBoard(content, *board);
  } else {
    ui.Label(content, "Загружаем таблицу игроков…", 15, palette.muted);
  }
  ui.Label(content, NeutralServerText(app.Account().Status()), 13, palette.muted);
  ui.TextButton(content, "Обновить таблицу", [this] { RequestBoard(); }, palette.textColor, palette.boardColor);
  sheets.FitOverlay();
}

void RankingsSheet::BuildTabs(const Ref<Node>& content) {
  const Ref<Node> tabs = ui.Row(content, "RankTabs", 44, 4);
  for (const RankingKind kind : RankingKinds) {
    // Each callback captures its own copy of kind, so a tab opens its own board and not the last
    // one of the loop.
    Flex(ui.OptionButton(tabs, WordsOf(kind).tab, [this, kind] { OpenTab(kind); }, kind == rankingsKind));
  }
}

void RankingsSheet::BuildIntroduction(const Ref<Node>& content) {
  if (rankingsKind == RankingKind::Cup) {
    BuildRatingIconTitle(ui, content, "Чаши Кубка", CupTrophyArt, "CupLeaderboardAward");
  } else if (rankingsKind == RankingKind::Race) {
    BuildRatingIconTitle(ui, content, "Рейтинг гонок · Elo", RaceRatingArt, "RaceLeaderboardAward");
  }
  ui.Label(content, WordsOf(rankingsKind).explanation, 14, palette.muted);
  // A guest is offered the sign-in button on every board. With an account, only the race and duel
  // boards add a part, the pending ranked entry.
  if (!app.HasAccount()) {
    ui.TextButton(
        content, "Войти для участия в рейтинге", [this] { app.AccountScreen().OpenAccount(); }, palette.surface,
        palette.textColor);
  } else if (rankingsKind == RankingKind::Race || rankingsKind == RankingKind::Duel) {
    app.Ranked().BuildPendingRankedEntry(content);
  }
}

void RankingsSheet::BuildBoard(const Ref<Node>& content, const Networking::LeaderboardEnvelope& board) {
  // There is no early return: the loop below then has nothing to do, but the player's own place
  // can still be shown.
  if (board.entries.empty()) {
    ui.Label(content, WordsOf(rankingsKind).empty, 15, palette.muted);
  }
  Podium podium(ui, content, sheets.Panel()->Width() - SideMargins);
  bool youAreListed = false;
  // Taking 50 from a shorter list simply yields the whole list.
  for (const LeaderboardEntry& entry : board.entries | std::views::take(ListedPlaces)) {
    BuildLeaderboardCard(content, podium, entry);
    // IsYou stands on the right of |=, so one match keeps the flag set whatever the later entries
    // are.
    youAreListed |= IsYou(entry);
  }
  // Avoids showing the player twice. Someone ranked 73rd, beyond the 50 entries read, gets this
  // line; someone already on a card or the podium does not.
  if (board.you && IsYou(*board.you) && !youAreListed) {
    ui.Label(content, fmt::format("Твоё место: {} · {}", board.you->rank, RankingValue(rankingsKind, *board.you)), 16,
             palette.goalColor, 28);
  }
}

void RankingsSheet::BuildLeaderboardCard(const Ref<Node>& content, Podium& podium, const LeaderboardEntry& entry) {
  const bool you = IsYou(entry);
  // The rank decides, not the position in the list, so entries that share a podium rank all go to
  // the podium. A rank of zero or below gets an ordinary card.
  if (entry.rank >= 1 && entry.rank <= PodiumPlaces) {
    const PodiumPlace place{entry.rank, NeutralServerText(entry.name), PodiumScore(rankingsKind, entry), you};
    if (rankingsKind == RankingKind::Stars) {
      podium.AddWinged(place);
    } else {
      podium.AddConstellation(place);
    }
    return;
  }
  const Ref<Node> card = ui.Panel(content, fmt::format("Rank {}", entry.rank),
                                  you ? palette.goalSoft : palette.boardColor, 10, RowPadding, 2);
  const NameLine line{.before = fmt::format("{}. ", entry.rank), .name = entry.name, .after = you ? YouSuffix : ""};
  // The label starts empty because FitNameLine receives the parts separately. The width allows for
  // the card's padding on both sides, 2 × 10 = 20 units less than the sheet's content.
  FitNameLine(*ui.Label(card, "", 16, palette.textColor), line, SmallestRowNameSize,
              sheets.ContentWidth() - 2 * RowPadding);
  ui.Label(card, RowScore(rankingsKind, entry), 14, palette.muted, 28)->SetBestFit(10, 14).SetTruncate();
}

void RankingsSheet::RequestBoard() {
  app.Account().LoadLeaderboard(WordsOf(rankingsKind).id);
}

bool RankingsSheet::IsYou(const LeaderboardEntry& entry) const {
  // The account check comes first, so a guest matches no entry, whatever id the client reports.
  return app.HasAccount() && entry.accountId == app.Account().AccountId();
}

}  // namespace Vusk::UI
