// A guest can preview every cosmetic and wear those that are owned, but buy none; and each of them is really drawn.
#include <vector>

#include <fmt/format.h>

#include "app/board/board_presentation.hpp"
#include "app/board/board_view.hpp"
#include "app/menus/settings_sheet.hpp"
#include "base/record.hpp"
#include "core/economy/local_economy.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/mobile/stages.hpp"
#include "ui/behaviours/epic_chip_visual.hpp"

namespace Vusk::QA::MobileUiValidation {
namespace {

// Drives the real shop, settings and board screens by pressing their captions, then reads the
// resulting node tree, wallet and save. CheckCosmetics is the entry: it takes the save as JSON,
// runs CheckWithFullWallet, and demands the same JSON afterwards. In between the stages share one
// app and build on each other: a cosmetic worn in the shop is the one looked for on the board, and
// the coin balance set by one stage is what the next compares against. Their order is therefore
// part of the test. Items are granted by writing to the save, since a guest's purchase must end at
// the account gate.
constexpr int StartingCoins = 5000;
/// Enough for an epic cosmetic, so that only the account gate can stop its purchase.
constexpr int EpicCoins = 10000;
// Handed to DeclarePassed as the text of the pass, after the save comparison. The prices in it
// explain the two balances used here: 5000 coins cover pulse at 1000 and volcano at 1500 but not
// an epic at 6000, hence the raise to 10000 before the epics are tried.
constexpr const char* Summary =
    "Isolated guest UI verified purchase cancellation/confirmation for pulse (1000), volcano (1500) and solar epic "
    "(6000). Shared gameplay/preview solar and void renderers, reduced motion, supernova and storm bursts, three "
    "exclusive workshop categories with retained preview selection and transparent aspect-preserving podium frames "
    "with bounded long name/large score verified. Row 4 remains unchanged. Synthetic arrivals performed no puzzle "
    "moves or completion. Original EconomyState and save restored exactly.";

/// What no cosmetic may change.
struct PuzzleProgress {
  int levelId = 0;
  int frontier = 0;

  // Reads both values from the running app, so a copy taken before the stages can be compared with
  // a fresh one later. Coins and cosmetics are left out on purpose of the comparison: the stages
  // change those.
  static PuzzleProgress Of(const VuskApp& app) { return {app.CurrentLevelId(), app.progress.CampaignFrontier()}; }
  bool operator==(const PuzzleProgress&) const = default;
};

// Waits one frame after opening, so that callers can press tabs and cards of a sheet that has been
// built.
Routine OpenShop(VuskApp& app) {
  app.Shop().OpenShop();
  co_await NextFrame();
}

// Gives the item without touching the coins, which lets the callers demand an unchanged balance
// after wearing it. It selects no tab itself; each caller has pressed the tab that holds the card
// beforehand. The id is taken by value because it is still needed after the routine has been
// suspended.
Routine GrantAndWear(VuskApp& app, std::string id) {
  app.progress.Data().economy.owned.push_back(id);
  // Reopening the shop comes after the grant, so the card is built from the new ownership and
  // offers wearing instead of buying. It also leads back from the account gate that the refused
  // purchase opened.
  co_await OpenShop(app);
  co_await PressCosmetic(app, id, "Надеть");
}

Routine CheckPreview(VuskApp& app, std::string destination) {
  co_await Press(app, "Кольца");
  co_await PressCosmetic(app, "ring_volcano", "Посмотреть");
  // Three things must hold together: the preview sheet is open, the balance is still 5000, and the
  // worn ring is still the classic one. The last holds only while no ring has been worn yet, so
  // this stage must come before CheckPurchaseGate.
  Require(app.sheets.IsOpen("cosmetic-preview") && Balance(app).coins == StartingCoins &&
              app.Wallet().EquippedRingCosmetic() == "ring_classic",
          "Preview purchased or equipped an item");
  Require(!ShadedFaces(app.sheets.Content()).empty(), "Preview lacks a rendered chip");
  co_await Capture(app, destination, "native-shop-preview-before-purchase.png");

  co_await Press(app, "Вернуться в мастерскую");
  // The ring tab was chosen before the preview opened; coming back to the default tab instead
  // would fail here.
  Require(app.Shop().Section() == "ring", "Preview return lost the selected workshop category");
}

// Runs the same pair of steps for a chip and for a ring: a purchase that must stop at the gate
// with 5000 coins left, then a grant that must be wearable for nothing. Since 5000 exceeds both
// prices, a lack of coins cannot be what stopped the purchase. It leaves chip_pulse worn, which
// CheckPulseInPlay depends on.
Routine CheckPurchaseGate(VuskApp& app, std::string destination) {
  co_await Press(app, "Образы");
  co_await PressCosmetic(app, "chip_pulse", "Купить");
  Require(MetAccountGate(app, "chip_pulse", StartingCoins), "Guest cosmetic purchase bypassed account gate");
  co_await Capture(app, destination, "native-cosmetic-purchase-account-gate.png");
  co_await GrantAndWear(app, "chip_pulse");
  Require(app.Wallet().EquippedChipCosmetic() == "chip_pulse" && Balance(app).coins == StartingCoins,
          "Legacy pulse equip charged currency or did not select item");

  co_await Press(app, "Кольца");
  co_await PressCosmetic(app, "ring_volcano", "Купить");
  Require(MetAccountGate(app, "ring_volcano", StartingCoins), "Guest ring purchase bypassed account gate");
  co_await GrantAndWear(app, "ring_volcano");
  Require(app.Wallet().EquippedRingCosmetic() == "ring_volcano" && Balance(app).coins == StartingCoins,
          "Legacy volcano equip charged currency or did not select item");
  co_await Capture(app, destination, "native-shop.png");
}

Routine CheckStylePicker(VuskApp& app, std::string destination) {
  app.SettingsMenu().OpenSettings();
  co_await NextFrame();
  const std::vector<Ref<VuskGraphic>> faces = ShadedFaces(app.sheets.Content());
  std::vector<Color> colors;
  for (const Ref<VuskGraphic>& face : faces) {
    colors.push_back(face->GetColor());
  }
  // The count guards against missing or extra previews, the colours against nine identical ones.
  Require(faces.size() == 9 && ShowsVariedColours(colors), "Style picker does not preview actual varied chip colors");

  const Ref<VuskGraphic> badge = FirstNamed<VuskGraphic>(app.sheets.Content(), "SkinLockBadge");
  // The child is checked before the next statement follows it to read its colour.
  Require(HasChildren(badge, {"SkinLock"}), "Locked skin has no contrast badge");
  Require(LockStandsOut(badge->GetColor(), badge->GetNode().Find<VuskGraphic>("SkinLock")->GetColor()),
          "Skin lock lacks readable contrast");
  co_await Capture(app, destination, "native-style-previews-locks.png");
}

// Needs chip_pulse to be worn and the settings sheet to be the one still open. It closes that
// sheet, enters the current level and leaves the board on screen, where CheckArrivals goes on to
// play its bursts.
Routine CheckPulseInPlay(VuskApp& app) {
  app.sheets.CloseOverlay();
  app.Navigation().PlayCurrentLevel();
  co_await NextFrame();
  app.toaster.Clear();

  const Ref<Node> chip = app.Board().BoardRect()->Find(fmt::format("Chip {}", app.level.chips.at(0).id));
  // Refreshes the presentation before reading the scale, so each sample shows the present moment
  // and not the last drawn frame.
  const auto isScaled = [&] {
    app.Presentation().UpdatePresentation();
    return PulsesAt(chip->Scale().x);
  };
  const bool scaledAtFirst = isScaled();
  co_await Seconds(0.14);
  // Two samples 0.14 seconds apart are taken and one of them is enough, because a pulsing chip
  // also passes through its normal size and a single sample could land just there.
  Require(isScaled() || scaledAtFirst, "Equipped pulse has no animated scale");
}

/// Plays the burst for a chip that is not on the board, and gives its node that many seconds in.
RoutineOf<Ref<Node>> Arrive(VuskApp& app, int chipId, std::string effect, double seconds) {
  // Works on a copy of the first chip, with its own id and the cell of the first goal, so the
  // level's chip keeps its id and place. Both at calls need a level with at least one chip and one
  // goal.
  Core::Chip chip = app.level.chips.at(0);
  chip.id = chipId;
  chip.r = app.level.goals.at(0).r;
  chip.c = app.level.goals.at(0).c;
  // The effect is started and not awaited. It plays on while this routine waits, so the node can
  // be looked up in the middle of the burst; awaiting it would resume only once the effect had
  // ended.
  app.Start(app.Presentation().ArrivalEffect(chip, std::move(effect)));
  co_await Seconds(seconds);
  // The id is part of the node's name, so distinct ids such as 9001 and 9002 keep one burst from
  // being mistaken for another.
  co_return app.safeRoot->Find(fmt::format("ArrivalEffects/Arrival {}", chipId));
}

Routine CheckArrivals(VuskApp& app, std::string destination, PuzzleProgress before) {
  const Ref<Node> volcano = co_await Arrive(app, 9001, "ring_volcano", 0.24);
  Require(HasChildren(volcano, {"Shockwave", "ImpactLight", "WarmSmoke"}) &&
              AllNamed<VuskGraphic>(volcano, "Mote").size() == 20,
          "Volcano lacks lit ballistic particles and smoke");
  // The copy in before was taken before the wallet was filled, so this covers the earlier stages
  // too. The move count is checked apart, as PuzzleProgress does not hold it.
  Require(PuzzleProgress::Of(app) == before && app.CurrentMoves() == 0, "Cosmetic preview mutated puzzle progress");
  co_await Capture(app, destination, "native-cosmetic-preview.png");
  // Lets the burst run out before the next one starts, so that its particles do not appear in the
  // following screenshot. The later bursts are given longer pauses.
  co_await Seconds(1.4);

  const Ref<Node> starlight = co_await Arrive(app, 9002, "ring_starlight", 0.32);
  Require(HasChildren(starlight, {"ParticleTrail"}), "Starlight has no comet trails");
  co_await Capture(app, destination, "native-starlight-v08.png");
  co_await Seconds(1.5);

  const struct {
    int chipId;
    std::string effect, ownPart;
  } epics[] = {{9003, "ring_supernova", "NovaRay"}, {9004, "ring_storm", "Lightning"}};
  // Both epics must show the shared glow and also the part that is theirs alone, so one drawn with
  // the other's renderer fails. The effect also names the screenshot: ring_storm gives
  // native-ring_storm-v09.png.
  for (const auto& [chipId, effect, ownPart] : epics) {
    const Ref<Node> burst = co_await Arrive(app, chipId, effect, 0.32);
    Require(HasChildren(burst, {"EpicImpactGlow", ownPart}), "Epic ring renderer missing: " + effect);
    co_await Capture(app, destination, "native-" + effect + "-v09.png");
    co_await Seconds(1.8);
  }
}

/// Whether the open tab offers two epics, this one among them, and nothing of the other tabs.
bool OffersOnlyKindOf(const VuskApp& app, std::string_view epicCard) {
  const Ref<Node> content = app.sheets.Content();
  const std::string_view products[] = {"Cosmeticchip_solar", "Cosmeticring_supernova", "Cosmeticshape_bloom",
                                       "HintPacks"};
  // Comparing two truths demands presence and absence at once. With Cosmeticring_supernova as the
  // argument, that card must be found while the solar, bloom and hint pack nodes must not; a
  // missing epic fails just as a stray one does.
  return CountTexts(content, "✦ ЭПИЧЕСК", Match::Prefix) == 2 &&
         std::ranges::all_of(products,
                             [&](std::string_view name) { return HasChildren(content, {name}) == (name == epicCard); });
}

Routine CheckCategories(VuskApp& app, std::string destination) {
  const Ref<Node>& content = app.sheets.Content();  // Follows the sheet as each tab rebuilds it.
  app.Navigation().ShowHome();
  // Raised before the shop opens. With the earlier 5000 coins an epic at 6000 would be out of
  // reach, and a refusal would prove nothing about the account gate.
  app.progress.Data().economy.wallet.coins = EpicCoins;
  co_await OpenShop(app);

  co_await Press(app, "Образы");
  Require(content->Find("ShopCategories") && !content->Find("ShopSection chip") && !content->Find("ShopSection ring"),
          "Workshop categories still look like product cards");
  Require(OffersOnlyKindOf(app, "Cosmeticchip_solar"), "Chip tab mixes other product categories");
  co_await Capture(app, destination, "native-shop-chips-tabs.png");

  co_await Press(app, "Кольца");
  Require(OffersOnlyKindOf(app, "Cosmeticring_supernova"), "Ring tab mixes other product categories");
  co_await Capture(app, destination, "native-shop-rings-tabs.png");

  co_await Press(app, "Подсказки");
  const auto isCosmetic = [](const Ref<Node>& child) { return child->Name().starts_with("Cosmetic"); };
  // Looks at the direct children by the beginning of their names, so a card of whichever cosmetic
  // kind is caught without listing ids.
  Require(content->Find("HintPacks") && std::ranges::none_of(content->Children(), isCosmetic),
          "Hint tab mixes cosmetic products");
  co_await Capture(app, destination, "native-shop-hints-tabs.png");
}

// Starts from the hint tab on which CheckCategories ended, hence the first press. Solar is granted
// and worn for CheckEpicChipInPlay; void is previewed without being owned or worn.
Routine CheckEpicChipsInShop(VuskApp& app, std::string destination) {
  co_await Press(app, "Образы");
  co_await PressCosmetic(app, "chip_solar", "Купить");
  Require(MetAccountGate(app, "chip_solar", EpicCoins), "Guest epic purchase bypassed account gate");
  co_await GrantAndWear(app, "chip_solar");
  Require(Balance(app).coins == EpicCoins && app.Wallet().EquippedChipCosmetic() == "chip_solar",
          "Existing guest epic no longer equips freely");

  co_await PressCosmetic(app, "chip_solar", "Посмотреть");
  co_await Seconds(0.2);
  // Looks for the component itself and not for a picture of the chip, since the preview has to run
  // the renderer class that the board uses.
  Require(!app.sheets.Content()->All<UI::EpicChipVisual>().empty(),
          "Epic chip preview is not using the gameplay renderer");
  co_await Capture(app, destination, "native-chip-solar-preview-v09.png");

  co_await Press(app, "Вернуться в мастерскую");
  co_await PressCosmetic(app, "chip_void", "Посмотреть");
  co_await Seconds(0.2);
  Require(!AllNamed<VuskGraphic>(app.sheets.Content(), "GravityLens").empty(), "Void preview has no gravity lenses");
  co_await Capture(app, destination, "native-chip-void-preview-v09.png");
}

Routine CheckEpicChipInPlay(VuskApp& app) {
  // Finds the corona anew for each reading, so a rebuilt board does not leave a stale node behind.
  // The check inside makes a bare call useful: the first one below drops the angle and serves to
  // prove that the corona exists.
  const auto coronaDegrees = [&app] {
    const Ref<Node> corona = FirstNamed<VuskGraphic>(app.Board().BoardRect(), "SolarCorona");
    Require(static_cast<bool>(corona), "Equipped epic chip absent in gameplay");
    return corona->Rotation();
  };
  app.sheets.CloseOverlay();
  app.Navigation().PlayCurrentLevel();
  co_await Seconds(0.15);
  coronaDegrees();

  app.progress.Data().reducedMotion = true;
  // One frame passes between the switch and the first reading, so that a last turn made before the
  // setting took hold is not counted as movement.
  co_await NextFrame();
  const float atRest = coronaDegrees();
  co_await Seconds(0.15);
  Require(TurnedNotAtAll(atRest, coronaDegrees()), "Reduced motion did not stop epic chip animation");
  // Back to the value that CheckWithFullWallet set for these stages, so the podium is shown with
  // normal motion. The guest's own setting is put back by the restoration there.
  app.progress.Data().reducedMotion = false;
}

Routine CheckWithFullWallet(VuskApp& app, std::string destination) {
  Core::SaveData& save = app.progress.Data();
  const PuzzleProgress before = PuzzleProgress::Of(app);
  // The old economy and motion setting are copied into the lambdas here, before the lines below
  // overwrite them; built any later, the restoration would hold the test values. The save itself
  // is captured by reference, as that is what has to be written.
  const Restoration restoration(app.host,
                                {
                                    [&app] { app.Navigation().ShowHome(); },
                                    [&save, economy = save.economy] { save.economy = economy; },
                                    [&save, reducedMotion = save.reducedMotion] { save.reducedMotion = reducedMotion; },
                                    [&app] { app.progress.Save(); },
                                });
  // A fresh economy gives the stages known ground: the classic ring worn and none of the tested
  // items owned. Motion is switched on below because the pulse check needs a chip that moves.
  save.economy = Core::LocalEconomy::Normalize();
  save.economy.wallet.coins = StartingCoins;
  save.reducedMotion = false;
  co_await OpenShop(app);

  // Preview goes first while nothing has been bought or worn, and the arrivals follow the pulse
  // check because they need its open board. The balance stays at 5000 until CheckCategories raises
  // it.
  co_await CheckPreview(app, destination);
  co_await CheckPurchaseGate(app, destination);
  co_await CheckStylePicker(app, destination);
  co_await CheckPulseInPlay(app);
  co_await CheckArrivals(app, destination, before);
  co_await CheckCategories(app, destination);
  co_await CheckEpicChipsInShop(app, destination);
  co_await CheckEpicChipInPlay(app);
  co_await CheckPodium(app, destination);
}

}  // namespace

Routine CheckCosmetics(VuskApp& app, std::string destination) {
  RequireIsolatedGuest(app);
  const std::string save = ToJson(app.progress.Data());
  // The filled wallet lives in a routine of its own so that its restoration has gone out of scope
  // before the next line compares the save.
  co_await CheckWithFullWallet(app, destination);
  Require(ToJson(app.progress.Data()) == save, "Cosmetic QA failed to restore exact guest save");
  DeclarePassed(app, JoinPath(destination, CosmeticPassFile), Summary, "VUSK_COSMETIC_UI_PASSED");
}

}  // namespace Vusk::QA::MobileUiValidation
