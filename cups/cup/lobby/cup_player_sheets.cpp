/*
 * Opens the card of one participant and the confirmation for supporting them. A card appears at
 * once with a loading line, while a routine waits its turn, requests the details and opens the
 * same kind of sheet again with the result. The epoch, the open sheet and the cup's id together
 * decide whether a reply is still wanted.
 */
#include "cups/cup/lobby/cup_player_sheets.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/featured_layout.hpp"
#include "cups/sync/featured_paths.hpp"
#include "ui/text/name_line.hpp"
#include "ui/text/server_text.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr const char* CardKind = "cup-player";
constexpr const char* CardEyebrow = "УЧАСТНИК КУБКА";

std::string StatsText(const CupPlayerStats& stats) {
  return fmt::format("Рейтинг: {} Elo\nДуэли: {} / {}\nЗвёзды: {}\nКубки: {} · победы: {}", stats.rating,
                     Counted(stats.wins, Nouns::Wins), Counted(stats.games, Nouns::Games), stats.stars, stats.cupGames,
                     stats.cupWins);
}

std::string SupportTerms(const CupState& cup) {
  return std::string("До первого боя выбор можно изменить. ") +
         (cup.HasTwoFunds()
              ? "Дополнительного списания нет: вес прогноза равен всей твоей ставке. Если этот участник станет "
                "чемпионом, зрительский фонд разделят поддержавшие его зрители пропорционально ставкам."
              : "Если этот участник станет чемпионом, 20% банка разделят поддержавшие его зрители пропорционально "
                "чистым взносам.");
}

}  // namespace

void CupPlayerSheets::OpenCupPlayer(const std::string& participantId) {
  if (!cup) {
    return;
  }
  const Ref<Node> content = sheets.Open(CardKind, CardEyebrow, NameLine{.name = cup.CupPlayerName(participantId)});
  ui.Label(content, "Загружаем статистику…", 14, palette.muted);
  FinishCard();
  // Raising the epoch here makes any earlier load stale, even one for the same participant.
  Start(LoadCupPlayerDetails(cup->id, participantId, ++cupProfileEpoch));
}

// The terms depend on whether the cup has two funds. The id is copied into the handler, which
// outlives this call, and nothing is sent until the player confirms.
void CupPlayerSheets::ConfirmCupSupport(const std::string& participantId) {
  const Ref<Node> content =
      sheets.Open("cup-support-confirm", "ЗРИТЕЛЬСКАЯ ДОЛЯ",
                  NameLine{.before = "Поддержать «", .name = cup.CupPlayerName(participantId), .after = "»?"});
  ui.Label(content, SupportTerms(cup), 14, palette.textColor);
  AccentButton(ui, content, "Подтвердить", [this, participantId] {
    sheets.CloseOverlay();
    app.Cup().SendCupCommand(CupCommand::Support, {.participantId = participantId});
  });
  QuietButton(ui, content, "Отмена", [this] { sheets.CloseOverlay(); });
  sheets.FitOverlay();
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle.
Routine CupPlayerSheets::LoadCupPlayerDetails(std::string cupId, std::string participantId, int epoch) {
  // A result counts only if no other card was opened since, a card is still open, and the same cup
  // is held.
  const auto wanted = [this, cupId, epoch] {
    return epoch == cupProfileEpoch && sheets.IsOpen(CardKind) && cup && cup->id == cupId;
  };
  // Waits for the account's current featured request to end before making its own. The card may be
  // closed or replaced meanwhile, so it is checked before the request is made.
  co_await Until([this] { return !app.Account().FeaturedBusy(); });
  if (!wanted()) {
    co_return;
  }
  app.Account().RequestFeatured<CupPlayerEnvelope>(
      CupPath(cupId) + "/players/" + EscapeUrl(participantId), std::nullopt,
      [this, wanted, participantId](const std::optional<CupPlayerEnvelope>& reply, const std::string& error,
                                    std::int64_t /*code*/) {
        // Checked a second time, since the same can happen while the reply is under way; without
        // it a late reply would reopen a closed card. A missing reply or player becomes empty
        // details, which ShowPlayer can still display.
        if (wanted()) {
          ShowPlayer(participantId, reply && reply->player ? *reply->player : CupPlayerDetails(), error);
        }
      });
}

void CupPlayerSheets::ShowPlayer(const std::string& participantId, const CupPlayerDetails& player,
                                 const std::string& error) {
  // With empty details the title falls back to the name known from the cup, and the ordinary
  // heading is used.
  const Ref<Node> content =
      sheets.Open(CardKind, player.isBot ? "УЧАСТНИК · ИИ" : CardEyebrow,
                  NameLine{.name = player.name.empty() ? cup.CupPlayerName(participantId) : player.name});
  if (player.stats) {
    ui.Label(content, StatsText(*player.stats), 16, palette.textColor);
    if (player.isBot) {
      ui.Label(content, "Учебный соперник ИИ. Взнос 0; ставки людей не повышает.", 12, palette.muted);
    }
  } else {
    // Without statistics the card shows the server's error, or a general line when there is none.
    ui.Label(content, error.empty() ? "Статистика недоступна." : NeutralServerText(error), 14, palette.muted);
  }
  QuietButton(ui, content, "Закрыть", [this] { sheets.CloseOverlay(); });
  FinishCard();
}

// Called after all content is in place, because the sheet is fitted to what it holds.
void CupPlayerSheets::FinishCard() const {
  sheets.FitOverlay();
  AllowCupOutsideClose();
}

}  // namespace Vusk::UI
