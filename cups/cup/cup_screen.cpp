/*
 * Takes the player into the cup, receives its snapshots and lays out the screen that shows them.
 * An accepted reply replaces the one CupState from which the sections are built; the screen is
 * then either refreshed in place or, when the view key differs, built anew through the shell.
 * Commands go out through the shared sync object, whose status text takes the place of the cup's
 * own status line while it is set. Building must come before rendering, because the render steps
 * write to labels that the build creates.
 */
#include "cups/cup/cup_screen.hpp"

#include "account/account_client.hpp"
#include "account/wire/served_board.hpp"
#include "app/game/game_screen.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "base/counted.hpp"
#include "cups/cup/battle/cup_backdrop.hpp"
#include "cups/cup/battle/cup_battle.hpp"
#include "cups/cup/cup_texts.hpp"
#include "cups/cup/lobby/cup_bidding.hpp"
#include "cups/cup/lobby/cup_bracket.hpp"
#include "cups/cup/lobby/cup_result.hpp"
#include "cups/cup/lobby/cup_rules_sheet.hpp"
#include "cups/featured_layout.hpp"
#include "cups/sync/featured_paths.hpp"
#include "cups/sync/featured_sync.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

using namespace Networking;

constexpr float HeaderHeight = 44;
constexpr const char* Connecting = "Подключаем кубок…";

bool HasEnded(const CupState& cup) {
  return cup.Is(CupStatus::Finished) || cup.Is(CupStatus::Cancelled);
}

}  // namespace

// Members are initialised in the order of declaration: the cup has to stand before the sections
// that are constructed from it, and the rules sheet before the bidding that receives it.
struct CupScreen::Sections {
  VuskApp& app;
  CupState cup;
  CupRulesSheet rules{app, cup};
  CupBidding bidding{app, cup, rules};
  CupBracket bracket{app, cup};
  CupResult result{app, cup};
  CupBattle battle{app, cup};
};

CupScreen::CupScreen(VuskApp& owner) : Controller(owner), sections(std::make_unique<Sections>(owner)) {}

// Defined here because unique_ptr needs the complete Sections type to delete it, and the header
// only declares that type.
CupScreen::~CupScreen() = default;

void CupScreen::OpenLighthouseCup() {
  if (!app.Featured().CanEnterFeaturedMode() || cupEntering) {
    return;
  }
  cupEntering = true;
  // The account is noted before the request goes out. If another account is signed in by the time
  // the answer comes, the entry is dropped without a message.
  const auto enter = [this, owner = app.Account().AccountId()](bool ok, const std::string& error) {
    // Cleared on failure as well as success; otherwise one refusal would block each later attempt
    // to open the cup.
    cupEntering = false;
    if (!ok) {
      Toast(error.empty() ? "Не удалось подтвердить образ." : error);
    } else if (owner == app.Account().AccountId() && app.Featured().CanEnterFeaturedMode()) {
      EnterLighthouseCup();
    }
  };
  app.Account().SynchronizeAppearance(app.progress.Data().skin, enter);
}

const CupState& CupScreen::State() const {
  return sections->cup;
}

std::string CupScreen::PollPath() const {
  // Once a cup is held, polls ask for it by its id, so the screen stays with that cup until the
  // player enters the mode again.
  return cupRefreshCurrent || !State() ? CurrentCupPath : CupPath(State()->id);
}

void CupScreen::ReceiveCup(const std::optional<CupEnvelope>& reply, const std::string& error) {
  FeaturedSync& sync = app.Featured();
  // A reply that lacks a cup, an id or a positive server time changes nothing in the held
  // snapshot. The status line is redrawn at once, as the rejection may have changed its text.
  if (!reply || !reply->cup || reply->cup->id.empty() || reply->serverNow <= 0) {
    sync.RejectReply(error, "Не удалось прочитать кубок.");
    RenderCupClock();
    return;
  }
  sync.AcceptReply(reply->serverNow, reply->economy);
  app.Account().ReceiveTournamentProgress(sync.Owner(), reply->tournamentStats, reply->tournamentMedals);
  // The old snapshot is kept until the end of this method: the presentation is given a pointer
  // into it, and the checks below compare it with the new one.
  const CupState previous = std::exchange(sections->cup, CupState(*reply->cup));
  sections->battle.AdoptCupPresentation(previous.MyCupMatch());
  cupRefreshCurrent = false;
  // The snapshot is adopted even while another mode is showing; just the drawing is left out.
  if (!sync.Showing(PlayMode::Cup)) {
    return;
  }
  if (State().UnplayableTieBoard() && !previous.UnplayableTieBoard()) {
    Toast(UnplayableBoardText);  // Once, though every poll brings the same board back.
  }
  // An equal key means that the built views still fit, so they are refreshed where they stand.
  // Without a status label there is nothing built to refresh, and the shell is built whatever the
  // key says.
  if (cupStatusText && State().CupViewKey() == previous.CupViewKey()) {
    RenderCupView();
  } else {
    // The sheet belongs to the view that is about to be replaced, so it is closed before the
    // rebuild.
    sections->bracket.CloseCupBracketSheet();
    app.Shell().BuildShell();
  }
}

void CupScreen::SendCupCommand(const std::string& suffix, FeaturedRequest request,
                               std::function<void(const std::string&)> refused) {
  // Opening is the one command that can go out before a cup is held; its path is then made with an
  // empty id.
  if (!State() && suffix != CupCommand::Open) {
    return;
  }
  const std::string path = CupCommandPath(State() ? State()->id : "", suffix);
  app.Featured().SendCommand(path, std::move(request), "Подтверждаем на сервере…", std::move(refused));
  RenderCupClock();
}

void CupScreen::ForgetCup() {
  sections->cup = {};
  sections->battle.Presentation().Forget();
}

void CupScreen::InterruptPresentation() {
  sections->battle.Presentation().Interrupt();
}

void CupScreen::BuildCupScreen() {
  const bool battle = State().CupOwnBattle();
  app.shell->Get<VerticalLayout>()->SetPadding({.left = 14, .right = 14, .top = 6, .bottom = 6}).SetSpacing(4);
  if (battle) {
    BuildCupBackdrop(app);
  }
  BuildHeader();
  cupStatusText = CentredLine(ui, app.shell, "CupStatus", 13, palette.goalColor, battle ? 18 : 24);
  cupStatusText->SetText(Connecting).SetBestFit(9, 13);
  BuildBody();
  // Without a cup this does nothing, and the connecting text set above stays until the clock step
  // next writes the line.
  RenderCupView();
}

void CupScreen::RenderCupView() {
  if (State()) {
    sections->bracket.Render();
    sections->battle.Render();
    RenderCupClock();
  }
}

void CupScreen::RenderCupClock() {
  // The clock step is also reached from replies and commands, which can arrive while another mode
  // is open or before this screen has been built.
  if (!app.IsCup() || !cupStatusText) {
    return;
  }
  const CupState& cup = State();
  const std::string& status = app.Featured().featuredStatus;
  if (!cup) {
    cupStatusText->SetText(status.empty() ? Connecting : status);
    return;
  }
  const std::string notice = sections->battle.Presentation().StageNotice();
  cupStatusText->SetText(status.empty() ? CupStatusLine(cup, app.ServerNow(), notice) : status);
  // This label is made by the stage overview, and there only during the wait for a stage, so its
  // absence is normal.
  if (cupCountdownText) {
    cupCountdownText->SetText(std::to_string(WholeSecondsLeft(cup->stageStartsAt - app.ServerNow())));
  }
  sections->bidding.Update();
  sections->bracket.Update();
  sections->result.Update();
  sections->battle.Update();
}

void CupScreen::EnterLighthouseCup() {
  app.Featured().EnterFeaturedMode(PlayMode::Cup);
  sections->battle.Presentation().Enter();
  // The shell built next still draws the cup held from before, if there is one; the flag lasts
  // until a valid reply has been received.
  cupRefreshCurrent = true;
  app.Shell().BuildShell();
}

void CupScreen::BuildHeader() {
  const bool registration = State().Is(CupStatus::Registration);
  const Ref<Node> header = ui.Row(app.shell, "CupHeader", HeaderHeight, 8);
  const auto goHome = [this] { app.Navigation().ShowHome(); };
  ui.IconButton(header, VuskShape::Back, goHome, palette.surface, palette.textColor, HeaderHeight);

  // During registration the coin balance takes 74 units of the header, so the title starts from a
  // smaller size.
  const int titleSize = registration ? 18 : 21;
  const Ref<TextLabel> title = ui.Label(header, CupTitle, titleSize, palette.textColor, 26);
  CupEqualWidth(title->SetBold().SetBestFit(14, titleSize).SetWrap(false).SetAlign(Align::MiddleCentre));
  if (registration) {
    app.Game().BuildGameCoinTarget(header);
    Width(header->Find("GameCoinBalance"), 74);
  } else {
    BuildBracketButton(header);
  }
  const auto openRules = [this] { sections->rules.OpenCupRules(); };
  ui.IconButton(header, VuskShape::Quelt, openRules, palette.surface, palette.accent, HeaderHeight);
}

void CupScreen::BuildBracketButton(const Ref<Node>& header) {
  const auto add = [&](const char* name, Action action) {
    ui.IconButton(header, VuskShape::Ranking, std::move(action), palette.surface, palette.goalColor, 36)
        ->GetNode()
        .SetName(name);
  };
  // In the player's own battle the bracket opens as a sheet; elsewhere the button moves to the
  // player's match. An empty bracket, or no cup at all, gets no button.
  if (State().CupOwnBattle()) {
    add("CupShowBracket", [this] { sections->bracket.OpenCupBracketSheet(); });
  } else if (State() && !State()->bracket.empty()) {
    add("CupFocusMyMatch", [this] { sections->bracket.FocusMyCupMatch(); });
  }
}

void CupScreen::BuildBody() {
  const CupState& cup = State();
  if (!cup) {
    const auto retry = [this] { app.Featured().PollAtOnce(); };
    ui.TextButton(app.shell, "Повторить подключение", retry, palette.textColor, palette.surface);
  } else if (cup.CupOwnBattle() && IsFighting(*cup.MyCupMatch())) {
    sections->battle.BuildCupBattle(app.shell);
  } else if (cup.CupOwnBattle() || cup.Is(CupStatus::Registration) || HasEnded(cup)) {
    BuildDetails();
  } else {
    BuildStageOverview();
  }
}

void CupScreen::BuildStageOverview() {
  sections->battle.BuildCupMatchLine(app.shell);
  if (State().Is(CupStatus::StageWait)) {
    cupCountdownText = CentredLine(ui, app.shell, "CupStageCountdown", 32, palette.accent, 36)->SetBold();
  }
  sections->bracket.BuildCupBracket(app.shell, CupBracket::Room::WholeScreen);
}

void CupScreen::BuildDetails() {
  const CupState& cup = State();
  const Ref<ScrollView> scroll = ui.Scroll(app.shell, "CupDetailsScroll");
  Flex(scroll, 1, Axis::Vertical);
  const Ref<Node> content = scroll->Content();
  if (cup.Is(CupStatus::Registration)) {
    sections->bidding.BuildCupBidding(content);
    return;
  }
  // Registration has returned by now, so the refund can appear above a tie-break or a result, but
  // not above the bidding.
  if (const CupSelf& self = cup.Self(); self.refund > 0) {
    ui.Label(content,
             fmt::format("Возвращено: {}. В банк вошло: {}.", Counted(self.refund, Nouns::Coins), self.netContribution),
             12, palette.muted);
  }
  if (HasEnded(cup)) {
    sections->result.BuildCupResult(content);
  } else {
    // Neither registering nor ended, the cup can be here only for the player's own tie-break,
    // which the battle section builds inside the scroll.
    content->Get<VerticalLayout>()->SetSpacing(2);
    sections->battle.BuildCupBattle(content);
  }
}

}  // namespace Vusk::UI
