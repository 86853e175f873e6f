/*
 * Collects a bid during registration, checks it against the wallet and the cup's entry rules, and
 * sends it after a confirmation. The amount lives as text in cupDraft, which the input field
 * writes and the checks read, so it survives a rebuild of the screen. The path of a bid is
 * ConfirmCupBid, BidRefusal, OpenConfirmation, then PlaceBid, which checks the cup once more.
 * Update fills the figures each frame and, after a bid has been answered, fits the draft to what
 * is left in the wallet.
 */
#include "cups/cup/lobby/cup_bidding.hpp"

#include "account/account_client.hpp"
#include "app/screen_kit.hpp"
#include "base/counted.hpp"
#include "base/text.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/lobby/cup_rules_sheet.hpp"
#include "cups/featured_layout.hpp"
#include "cups/sync/featured_paths.hpp"

namespace Vusk::UI {
namespace {

constexpr int MaxAmountDigits = 10;

/// "нужна 1 подсказка", "нужны 5 подсказок".
std::string NeededHints(int hints) {
  return fmt::format("{} {}", AgreeingForm(hints, {"нужна", "нужны", "нужны"}), Counted(hints, Nouns::Hints));
}

const char* FundsNote(const CupState& cup) {
  return cup.HasTwoFunds()
             ? "Ставки участников образуют фонд чемпиона. Ставки зрителей — зрительский фонд. Возврата за "
               "непрохождение отбора нет; поддержка участника не требует доплаты."
             : "Не прошёл отбор — возвращается 50% с округлением вверх. Остаток остаётся в банке. Чемпиону — 80%, "
               "поддержавшим его зрителям — 20% пропорционально чистым взносам.";
}

// The entry fee is mentioned only before the first bid. The sum named is the total after this bid,
// not the addition: a bid of 100 raised by 50 reads 150.
std::string BidTerms(const CupState& cup, int amount) {
  std::string terms;
  if (cup.FirstEntry()) {
    const int fee = cup.CupEntryHintFee();
    terms = fmt::format("{} один раз за вход в этот кубок и не {} в денежные фонды. ",
                        Counted(fee, {"подсказка сгорит", "подсказки сгорят", "подсказок сгорят"}),
                        AgreeingForm(fee, {"входит", "входят", "входят"}));
  }
  terms += fmt::format("Общая ставка станет {}. Место определяется итоговым составом. ", cup.Self().bid + amount);
  return terms + (cup.HasTwoFunds()
                      ? "При непрохождении отбора вся ставка войдёт в зрительский фонд. Возврата нет. Выбери чемпиона: "
                        "при верном прогнозе получишь долю этого фонда."
                      : "При непрохождении отбора возвращается половина всей ставки с округлением вверх.");
}

}  // namespace

void CupBidding::BuildCupBidding(const Ref<Node>& parent) {
  ui.Label(parent, "В состав войдут до 16 игроков с наибольшими суммами. Пустые места займут ИИ с нулевым взносом.", 13,
           palette.textColor);
  cupBidSummary = CentredLine(ui, parent, "CupBidSummary", 20, palette.goalColor, 74);
  // This comes before BuildAmount because it may raise cupDraft to the entry minimum, and the
  // field is created with that text.
  if (cup.HasEntryRules()) {
    BuildEntryFee(parent);
  }
  BuildAmount(parent);
  ui.Label(parent,
           "Ва-банк подставляет доступные монеты. Списание — после «Добавить ставку». Каждая добавка увеличивает общую "
           "сумму.",
           11, palette.muted);
  ui.Label(parent, FundsNote(cup), 12, palette.muted);
  ui.TextButton(parent, "Все правила и выплаты", [this] { rules.OpenCupRules(); }, palette.goalColor, palette.surface);
}

void CupBidding::Update() {
  if (!cupBidSummary) {
    return;
  }
  // Three things must hold: a bid was sent, commands are accepted again, and the wallet is fresh.
  // Fitting against a stale balance would measure the draft by coins that the bid has already
  // spent.
  if (draftAwaitsWallet && CanCommand() && app.Account().EconomyFresh()) {
    draftAwaitsWallet = false;
    FitDraftToWallet();
  }
  cupBidSummary->SetText(fmt::format("Порог участия: {}\nТвоя ставка: {}", cup->cutoff, cup.Self().bid));
  // The label of hints exists only in cups with entry rules.
  if (cupEntryHintsText) {
    cupEntryHintsText->SetText(fmt::format("Подсказок доступно: {}", Balance().hints));
  }
  for (const Ref<Button>& button : cupCommandButtons) {
    button->SetInteractable(CanCommand() && cup.Self().canBid);
  }
}

void CupBidding::BuildEntryFee(const Ref<Node>& parent) {
  std::string fee = "Вход оплачен. Пополнение — только монеты, без подсказок.";
  if (cup.FirstEntry()) {
    fee =
        fmt::format("Вход: от {} + {}. Подсказки сгорают один раз.",
                    Counted(cup.CupEntryMinimum(), Nouns::CoinsGenitive), Counted(cup.CupEntryHintFee(), Nouns::Hints));
    // Raises the draft but never lowers it: with a minimum of 100, "50" becomes "100" and "200"
    // stays. Text that is not a number counts as 0 and is raised too.
    if (ParseInteger(cupDraft).value_or(0) < cup.CupEntryMinimum()) {
      cupDraft = std::to_string(cup.CupEntryMinimum());
    }
  }
  CentredLine(ui, parent, "CupEntryFee", 13, palette.accent)->SetText(fee).SetBold();
  cupEntryHintsText = CentredLine(ui, parent, "CupEntryHints", 11, palette.muted, 18);
  if (!cup.Self().canBid) {
    CentredLine(ui, parent, "CupBidBlocked", 12, palette.muted)->SetText(CupBidBlockedMessage());
  }
}

void CupBidding::BuildAmount(const Ref<Node>& parent) {
  // A first entry is left unfitted, since fitting would undo the minimum set in BuildEntryFee:
  // with a minimum of 100 and 30 coins the draft would drop to 30. BidRefusal explains the
  // shortage instead.
  if (!cup.FirstEntry() && app.Account().EconomyFresh()) {
    FitDraftToWallet();
  }
  cupBidInput = ui.Input(parent, cupDraft, "Добавить монет", MaxAmountDigits);
  cupBidInput->SetContentType(ContentType::Integer).OnChange([this](const std::string& text) { cupDraft = text; });
  cupBidInput->GetNode().SetName("CupBidAmount");

  const Ref<Node> actions = ui.Row(parent, "CupBidActions", 44, 8);
  // Fills the field with the balance at the moment of the press and sends nothing; the bid still
  // needs the other button and the confirmation.
  const auto fillInAll = [this] { cupBidInput->SetText(std::to_string(Balance().coins)); };
  const Ref<Button> allIn = ui.TextButton(actions, "Ва-банк", fillInAll, palette.goalColor, palette.surface);
  const Ref<Button> send = AccentButton(ui, actions, "Добавить ставку", [this] { ConfirmCupBid(); });
  CupEqualWidth(allIn);
  CupEqualWidth(send).SetName("CupBidSend");
  // Replaces the whole list, so that Update no longer holds buttons from an earlier build.
  cupCommandButtons = {allIn, send};
}

void CupBidding::ConfirmCupBid() {
  // The amount is parsed into 64 bits because ten typed digits can exceed an int, as 9999999999
  // does. Text that does not parse becomes 0, which BidRefusal turns down.
  const std::int64_t amount = ParseInteger(cupDraft).value_or(0);
  if (const std::string refusal = BidRefusal(amount); !refusal.empty()) {
    Toast(refusal);
  } else {
    // Narrowing loses nothing here: BidRefusal has held the amount between 1 and the coin balance,
    // which is kept in an int.
    OpenConfirmation(static_cast<int>(amount));
  }
}

// The first failed check decides the message, from the general to the particular. On a first entry
// with 30 coins and a minimum of 50, an amount of 40 gets the balance message, while 30 gets the
// one about the minimum. The entry minimum and the hints are not asked of later additions.
std::string CupBidding::BidRefusal(std::int64_t amount) const {
  if (!CanCommand() || !cup.Self().canBid || !app.Account().EconomyFresh()) {
    return CupBidBlockedMessage();
  }
  if (amount < 1 || amount > Balance().coins) {
    return "Введи сумму от 1 до доступного баланса.";
  }
  if (cup.FirstEntry() && amount < cup.CupEntryMinimum()) {
    return fmt::format("Первая ставка — от {}.", Counted(cup.CupEntryMinimum(), Nouns::CoinsGenitive));
  }
  if (cup.FirstEntry() && Balance().hints < cup.CupEntryHintFee()) {
    return fmt::format("Для входа {}.", NeededHints(cup.CupEntryHintFee()));
  }
  return "";
}

// Only a lack of hints or coins has its own wording. Any other reason, including a command under
// way or a wallet that is not fresh, gets the general line.
std::string CupBidding::CupBidBlockedMessage() const {
  const std::string& reason = cup.Self().canBidReason;
  if (reason == Networking::CupBidBlock::HintsRequired) {
    return fmt::format("Для первого входа {}.", NeededHints(cup.CupEntryHintFee()));
  }
  if (reason == Networking::CupBidBlock::CoinsRequired) {
    return fmt::format("Недостаточно монет. Первый вход — от {}.", cup.CupEntryMinimum());
  }
  return "Приём ставок уже завершён или баланс ещё проверяется.";
}

// Only ever lowers the draft: with 120 coins, "500" becomes "120" and "80" stays as typed. The
// field is updated as well when there is one, because BuildAmount calls this before it creates the
// new field.
void CupBidding::FitDraftToWallet() {
  const int coins = Balance().coins;
  if (ParseInteger(cupDraft).value_or(0) > coins) {
    cupDraft = coins > 0 ? std::to_string(coins) : "";
    if (cupBidInput) {
      cupBidInput->SetText(cupDraft);
    }
  }
}

// The amount has passed BidRefusal by now. Whether this is an entry is read once, so the title and
// the button agree with each other even if the snapshot changes later.
void CupBidding::OpenConfirmation(int amount) {
  const bool entry = cup.FirstEntry();
  const int fee = cup.CupEntryHintFee();
  const Ref<Node> content =
      sheets.Open("cup-bid-confirm", CupEyebrow,
                  entry ? fmt::format("Вход: {} + {}", Counted(amount, Nouns::Coins), Counted(fee, Nouns::Hints))
                        : fmt::format("Добавить {}?", Counted(amount, Nouns::CoinsAccusative)));
  ui.Label(content, BidTerms(cup, amount), 14, palette.textColor);
  AccentButton(
      ui, content,
      entry ? fmt::format("Войти: {} + {}", amount, Counted(fee, Nouns::Hints)) : fmt::format("Добавить {}", amount),
      [this, cupId = cup->id, amount] { PlaceBid(cupId, amount); });
  QuietButton(ui, content, "Отмена", [this] { sheets.CloseOverlay(); });
  sheets.FitOverlay();
}

void CupBidding::PlaceBid(const std::string& cupId, int amount) {
  sheets.CloseOverlay();
  // The sheet may have stayed open while the snapshot moved on, so the cup must still be there, be
  // the same one and still take bids.
  if (cup && cup->id == cupId && cup.Self().canBid) {
    app.Cup().SendCupCommand(CupCommand::Bid, {.amount = amount});
    // The flag is read after sending: blocked commands mean that the bid is on its way. Were it
    // set while commands are still accepted, the next Update could fit the draft before any
    // answer.
    draftAwaitsWallet = !CanCommand();
  } else {
    Toast("Приём ставок уже завершён.");
  }
}

}  // namespace Vusk::UI
