/*
 * Lays out the end of a cup from top to bottom: trophy, headline, payout, funds, and the button to
 * the next cup with its condition. BuildCupResult builds it from the cup's state and keeps refs to
 * the button and the condition's label, and Update then refreshes just those two. CupCanOpenNext
 * is the one test of the balance, shared by the button's state, the condition's text and the press
 * handler.
 */
#include "cups/cup/lobby/cup_result.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/featured_layout.hpp"
#include "cups/sync/featured_paths.hpp"
#include "ui/text/name_line.hpp"

namespace Vusk::UI {
namespace {

/// As long as the server lets a name be, so that the champion's line keeps to the width of the screen.
constexpr std::size_t ChampionNameLength = 20;
constexpr int SmallestChampionSize = 14;

}  // namespace

void CupResult::BuildCupResult(const Ref<Node>& parent) {
  PictureRow(ui, ui.Row(parent, "CupResultAward", 62, 0), "CupTrophyAward", "CupTrophy-v022", 56);
  const Ref<TextLabel> champion = ui.Label(parent, Headline(), 18, palette.accent);
  champion->GetNode().SetName("CupChampion");
  // The headlines for a cancelled cup and for the player's own win carry no name and stay at size
  // 18. Another champion's line is composed again here from its parts, so its words have to match
  // those in Headline.
  if (!cup.Is(Networking::CupStatus::Cancelled) && !cup.IsSelf(cup->championId)) {
    // The champion's name keeps to one line of the screen's column.
    const Padding& padding = app.shell->Get<VerticalLayout>()->GetPadding();
    const NameLine line{.before = "Чемпион: ", .name = cup.ShortPlayerName(cup->championId, ChampionNameLength)};
    FitNameLine(*champion, line, SmallestChampionSize, app.shell->Width() - padding.left - padding.right);
  }
  BuildPayout(parent);
  BuildFunds(parent);
  cupNextRequirement = ui.Label(parent, CupNextRequirement(), 12, palette.muted);
  cupNextRequirement->GetNode().SetName("CupNextRequirement");
  cupNextButton = AccentButton(ui, parent, "Следующий кубок", [this] { OpenNextCup(); });
  cupNextButton->GetNode().SetName("CupNext");
}

// Does nothing until BuildCupResult has run. Testing the button alone covers the label too,
// because the label is assigned before it.
void CupResult::Update() const {
  if (cupNextButton) {
    cupNextButton->SetInteractable(CanCommand() && app.Account().EconomyFresh() && CupCanOpenNext());
    cupNextRequirement->SetText(CupNextRequirement());
  }
}

std::string CupResult::Headline() const {
  // Tested first, so that a cancelled cup shows no champion, whatever championId holds.
  if (cup.Is(Networking::CupStatus::Cancelled)) {
    return "Кубок отменён";
  }
  return cup.IsSelf(cup->championId) ? "Победа! Ты чемпион Кубка маяков"
                                     : "Чемпион: " + cup.ShortPlayerName(cup->championId, ChampionNameLength);
}

void CupResult::BuildPayout(const Ref<Node>& parent) const {
  const Networking::CupSelf& self = cup.Self();
  const std::string payout =
      fmt::format("Тебе начислено: {}. Все выплаты рассчитаны сервером.", Counted(self.receivedCoins, Nouns::Coins));
  ui.Label(parent, payout, 13, palette.textColor)->GetNode().SetName("CupPayout");
  // Verb and pronoun agree with the number, their forms given as one, few, many: 1 takes "монета
  // сохраняется" and "она поступит", 5 takes "монет сохраняются" and "они поступят".
  if (self.claimableCoins > 0) {
    ui.Label(
        parent,
        fmt::format("Ещё {} на сервере: {}, когда в кошельке освободится место.",
                    Counted(self.claimableCoins, {"монета сохраняется", "монеты сохраняются", "монет сохраняются"}),
                    AgreeingForm(self.claimableCoins, {"она поступит", "они поступят", "они поступят"})),
        12, palette.goalColor);
  }
}

void CupResult::BuildFunds(const Ref<Node>& parent) const {
  // Without two funds, only a bot's win gets a note. A human champion, or an id that matches no
  // participant, adds nothing.
  if (!cup.HasTwoFunds()) {
    if (const Networking::CupParticipant* champion = cup.Participant(cup->championId); champion && champion->isBot) {
      ui.Label(parent,
               "Победил ИИ. Людям возвращены полные исходные взносы за вычетом уже выданных возвратов. ИИ монеты не "
               "получает.",
               12, palette.muted);
    }
    return;
  }
  ui.Label(parent, fmt::format("Фонд чемпиона: {} · зрительский: {}", cup->championFund, cup->spectatorFund), 12,
           palette.muted);
  if (const Networking::CupFunds& carry = cup->carryOut; carry.champion > 0 || carry.spectator > 0) {
    ui.Label(parent,
             fmt::format("В следующий кубок: фонд чемпиона {}, зрительский фонд {}. ИИ монет не получает.",
                         carry.champion, carry.spectator),
             12, palette.goalColor);
  }
}

bool CupResult::CupCanOpenNext() const {
  return Balance().coins >= CupEntryCoins && Balance().hints >= CupEntryHints;
}

// The amounts 500 and 5 are written out in both strings, while CupCanOpenNext compares with the
// CupEntry constants, so a change to those has to be made here as well.
std::string CupResult::CupNextRequirement() const {
  if (CupCanOpenNext()) {
    return "Для входа: от 500 монет и 5 подсказок. Списание — после подтверждения ставки.";
  }
  return fmt::format("Следующий кубок доступен от 500 монет и 5 подсказок. Сейчас: {}, {}.",
                     Counted(Balance().coins, Nouns::Coins), Counted(Balance().hints, Nouns::Hints));
}

void CupResult::OpenNextCup() {
  // The conditions that Update puts on the button are checked again at the press, since they may
  // have changed after the last refresh. An unconfirmed balance is reported before a low one,
  // because the comparison means little until the figures are fresh.
  if (!CanCommand()) {
    return;
  }
  if (!app.Account().EconomyFresh()) {
    Toast("Подожди проверки баланса.");
  } else if (!CupCanOpenNext()) {
    Toast(CupNextRequirement());
  } else {
    app.Cup().SendCupCommand(CupCommand::Open, {});
  }
}

}  // namespace Vusk::UI
