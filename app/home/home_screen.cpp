/*
 * Builds the rows of the home screen and keeps their live texts current. BuildHomeScreen stacks
 * the rows, stores the refs to the labels and ends with a first refresh; the hero only reserves
 * its room there and is drawn after layout. From then on UpdateHome runs every frame: the hero
 * pulses each time, while the texts are rewritten when the whole second changes. When the game's
 * day changes, the tick rebuilds the shell instead of refreshing it. Most buttons only pass
 * control on to another controller.
 */
#include "app/home/home_screen.hpp"

#include "account/account_client.hpp"
#include "app/menus/collection_sheet.hpp"
#include "app/menus/modes_menu.hpp"
#include "app/menus/settings_sheet.hpp"
#include "app/quelt/quelt_launcher.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/daily_launcher.hpp"
#include "app/shell/navigator.hpp"
#include "app/shell/screen_shell.hpp"
#include "base/date.hpp"
#include "player/account/account_sheet.hpp"
#include "player/inbox/notification_inbox.hpp"
#include "player/quests/daily_quests.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/social/rankings_sheet.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {
namespace {

// Shared by the build and the refresh, which restores the caption to exactly this text.
constexpr const char* DailyTitle = "Задача дня";

}  // namespace

void HomeScreen::BuildHomeScreen() {
  BuildHeader();
  BuildWalletRow();
  BuildHomeDailyShortcuts();
  BuildHomeQueltEntry();
  // Takes the height that the other rows leave. It has no size yet, so DrawHomeHero has to wait
  // for the layout.
  hero.Reserve();
  app.Quests().BuildOnlinePresence(app.shell);
  BuildFooter();

  homeDate = app.MoscowDate();
  // No running second equals -1, so the next UpdateHome ticks at once.
  homeTick = -1;
  // Last, because it writes into labels that the rows above create.
  RefreshHomePresentation();
}

void HomeScreen::RefreshHomePresentation() {
  // One label stands for the whole set: the build fills every ref before it refreshes.
  if (app.gameVisible || !homeCoinText) {
    return;
  }
  homeCoinText->SetText(std::to_string(app.Wallet().WalletCoins()));
  homeHintText->SetText(std::to_string(app.Wallet().WalletHints()));
  app.Quests().RefreshHomeQuestBadge();
  homeRewardText->SetText(GiftStatus());
  // Whatever a daily flow wrote on the shortcut while it was busy, the next refresh shows it as built.
  CaptionOf(homeDailyButton)->SetText(DailyTitle);
  BackgroundOf(homeDailyButton)->SetColor(Color::Clear);
  const bool solved = app.Daily().DailyChallengeCompleted();
  // Text and colour are both chosen anew each time, so the line turns back into a countdown once
  // the challenge is open again.
  homeDailyText->SetText(solved ? "Пройдено ✓" : TimeUntilNextDay())
      .SetColor(solved ? palette.goalColor : palette.muted);
}

void HomeScreen::UpdateHome() {
  app.Wallet().RefreshStaleEconomy();
  // The cast drops the fraction: times of 12.1 and 12.9 are the same tick, and 13.0 is the next.
  if (const auto second = static_cast<std::int64_t>(host.Time()); second != homeTick) {
    // Stored before the tick, because TickSecond may rebuild the screen and reset homeTick to -1;
    // storing it afterwards would undo that reset.
    homeTick = second;
    TickSecond();
  }
  hero.Pulse();
}

void HomeScreen::BuildHeader() {
  const Ref<Node> header = ui.Row(app.shell, "Header", 52, 9);
  ui.IconButton(
      header, VuskShape::Person, [this] { app.AccountScreen().OpenAccount(); }, palette.surface, palette.goalColor, 48);
  PlaceLogo(Flex(Height(ui.Rect(header, "Brand"), 52)), 124, 42);
  BuildHomeNotificationButton(header);
  ui.IconButton(
      header, VuskShape::Settings, [this] { app.SettingsMenu().OpenSettings(); }, palette.surface, palette.muted, 48);
}

void HomeScreen::PlaceLogo(const Ref<Node>& parent, float width, float height) {
  const TexturePtr logo = host.resources.LoadTexture("Art/Logo-v1");
  // Without the texture the name is written out, so the header keeps its middle.
  if (!logo) {
    Centre(ui.Label(parent, "ВУСК", 24, palette.textColor)->SetAlign(Align::MiddleCentre), width, height);
    return;
  }
  // The width is fixed and the height follows the picture: at a width of 124, a logo of 620 by 155
  // becomes 31 high, and a taller one stops at the given height.
  Centre(ui.Rect(parent, "VuskLogo"), width, std::min(height, logo->Height() * width / logo->Width()))
      .Add<RawImage>(logo);
}

void HomeScreen::BuildHomeNotificationButton(const Ref<Node>& parent) {
  const Ref<Node> bell =
      ui.TextButton(parent, "", [this] { app.Inbox().OpenNotifications(); }, palette.textColor, palette.surface, 44);
  bell->SetName("HomeNotifications");
  ui.EconomyIcon(bell, "NotificationBell", "Notifications-v013", 36);

  homeNotificationBadge = ui.Graphic(bell, "UnreadNotificationBadge", VuskShape::Circle, palette.accent);
  Pin(homeNotificationBadge, Anchor::TopRight, {20, 20}, {-2, -2});
  homeNotificationCount = ui.Label(homeNotificationBadge, "", 10, palette.surface);
  Centre(homeNotificationCount->SetBold().SetAlign(Align::MiddleCentre), 20, 20);
  // The inbox fills the badge and its number, so both refs must be set before this call.
  app.Inbox().RefreshNotificationBadge();
}

void HomeScreen::BuildWalletRow() {
  const Ref<Node> row = ui.Row(app.shell, "HomeWallet", 44, 8);
  // Used by two buttons: the coins and the looks both lead to the shop, while the hints lead to
  // the daily gift.
  const auto openShop = [this] { app.Shop().OpenShop(); };
  homeCoinText = HomeWalletButton(row, "Coin-v1", openShop, homeCoinArt);
  homeHintText = HomeWalletButton(row, "Hint-v1", [this] { app.Gift().OpenDailyRewards(); }, homeHintArt);
  ui.TextButton(row, "Образы ›", openShop, palette.goalColor, palette.surface, 100);
}

Ref<TextLabel> HomeScreen::HomeWalletButton(const Ref<Node>& parent, const std::string& asset, Action action,
                                            Ref<Node>& art) {
  const Ref<Button> button = ui.TextButton(parent, "", std::move(action), palette.textColor, palette.surface);
  Flex(button);
  // The ref goes out through the parameter, since the return value is already taken by the label.
  // The asset's name also names the node.
  art = ui.EconomyIcon(button, asset, asset, 26)->SetPosition({-22, 0});
  Ref<TextLabel> amount = CaptionOf(button);
  // The amount starts where the icon ends, and a long one shrinks.
  amount->SetBold().SetFontSize(16).SetBestFit(9, 16).SetWrap(false);
  // The label covers the right half, from 8 left of the middle. The icon, 26 wide and centred at
  // -22, ends at -9, so the two do not touch.
  amount->GetNode().SetAnchors(Anchor::Bottom, Anchor::TopRight).SetOffsets({-8, 4}, {-5, -5});
  return amount;
}

void HomeScreen::BuildHomeDailyShortcuts() {
  const Ref<Node> row = ui.Row(app.shell, "HomeDailyShortcuts", 90, 8);
  // Three equal slots: the outer shortcuts are pinned to the row's edges and the quests stand in
  // the middle of theirs.
  const auto slot = [&](const char* name) -> Ref<Node> { return Flex(Height(ui.Rect(row, name), 90)); };

  const Ref<Node> giftSlot = slot("GiftShortcutSlot");
  // The returned button is dropped here, as only the daily one has a caption that the refresh must
  // restore.
  HomeDailyShortcut(
      giftSlot, "HomeRewards", "Подарок дня", "DailyGift-v012", [this] { app.Gift().OpenDailyRewards(); }, Side::Left);
  homeRewardText = ShortcutStatus(giftSlot, Side::Left);

  const Ref<Node> questSlot = slot("QuestShortcutSlot");
  const Ref<Button> quests = ui.TextButton(
      questSlot, "Задания", [this] { app.Quests().OpenDailyQuests(); }, palette.textColor, palette.surface);
  Centre(quests, 80, 44).SetName("HomeQuests");
  CaptionOf(quests)->SetFontSize(12);
  app.Quests().BuildHomeQuestIndicator(quests, questSlot);

  const Ref<Node> dailySlot = slot("DailyShortcutSlot");
  homeDailyButton = HomeDailyShortcut(
      dailySlot, "HomeDaily", DailyTitle, "DailyChallenge-v012", [this] { app.Daily().ShowDaily(); }, Side::Right);
  homeDailyText = ShortcutStatus(dailySlot, Side::Right);
  // Keeps the ticking countdown on one line.
  homeDailyText->SetWrap(false);
}

Ref<Button> HomeScreen::HomeDailyShortcut(const Ref<Node>& slot, const char* name, const char* title, const char* asset,
                                          Action action, Side side) {
  const Ref<Button> button = ui.TextButton(slot, "", std::move(action), palette.textColor, Color::Clear);
  // The position gives the button's centre: 80 wide and 40 from the edge, it sits flush with the
  // slot's side.
  Pin(button, side == Side::Left ? Anchor::Left : Anchor::Right, {80, 62}, {side == Side::Left ? 40.0F : -40.0F, 6})
      .SetName(name);
  ui.EconomyIcon(button, "ShortcutArt", asset, 44)->SetPosition({0, 8});
  Centre(CaptionOf(button)->SetText(title).SetFontSize(10), 80, 18, {0, -24});
  return button;
}

Ref<TextLabel> HomeScreen::ShortcutStatus(const Ref<Node>& slot, Side side) {
  Ref<TextLabel> status = ui.Label(slot, "", 10, palette.goalColor, 18);
  // Centred on the same 40 as the button above. That button ends 25 below the slot's middle; this
  // line covers 26 to 44 below it, just inside the slot's 45.
  Pin(status->SetAlign(Align::MiddleCentre), side == Side::Left ? Anchor::Left : Anchor::Right, {88, 18},
      {side == Side::Left ? 40.0F : -40.0F, -35});
  return status;
}

void HomeScreen::BuildHomeQueltEntry() {
  const Ref<Button> entry = ui.TextButton(
      app.shell, "Квелт · походы", [this] { app.Quelt().OpenQueltJourneys(); }, Hex("F3D384"), Hex("315F62"));
  Height(entry, 60).SetName("HomeQueltJourneys");
  BackgroundOf(entry)->SetRadius(14);
  // The text starts at 61 because the picture, 54 wide and centred at 31, ends at 58. The 30 on
  // the right keep it clear of the arrow.
  CaptionOf(entry)->SetFontSize(15).SetBold().SetAlign(Align::MiddleLeft).GetNode().SetOffsets({61, 22}, {-30, -7});
  Stretch(ui.Label(entry, "Острова, огни и твоя тактика", 11, Hex("B7D6CE"))).SetOffsets({61, 7}, {-30, -32});
  Pin(ui.EconomyIcon(entry, "QueltLighthouse", "QueltJourneys-v026", 54), Anchor::Left, {54, 54}, {31, 0});
  Pin(ui.Label(entry, "›", 23, Hex("C9E1D7"))->SetAlign(Align::MiddleCentre), Anchor::Right, {20, 30}, {-16, 0});
}

void HomeScreen::BuildFooter() {
  const Ref<Node> footer = ui.Row(app.shell, "Footer", 66, 3);
  // The only tab marked active, since this footer is built with the home screen.
  FooterButton(footer, VuskShape::Home, "Главная", [this] { app.Navigation().ShowHome(); }, /*active=*/true);
  FooterButton(footer, VuskShape::Trophy, "Медали", [this] { app.Collections().OpenMedals(); });
  FooterButton(footer, VuskShape::Compass, "Экспедиции", [this] { app.Collections().OpenAlbums(); });
  FooterButton(footer, VuskShape::Swords, "Режимы", [this] { app.Modes().OpenModes(); });
  FooterButton(footer, VuskShape::Ranking, "Рейтинг", [this] { app.Rankings().OpenRankings(); });
}

void HomeScreen::FooterButton(const Ref<Node>& parent, VuskShape shape, const std::string& title, Action action,
                              bool active) {
  const Color ink = active ? palette.accent : palette.muted;
  const Ref<Button> tab = ui.TextButton(parent, "", std::move(action), ink, active ? palette.surface : Color::Clear);
  Flex(Height(tab, 66)).SetName("Tab " + title);
  // In a tab 66 high the caption covers 9 to 28 from the bottom and the icon 32 to 54. The best
  // fit and the truncation hold a long title inside its narrow tab.
  CaptionOf(tab)
      ->SetText(title)
      .SetFontSize(11)
      .SetBestFit(9, 11)
      .SetTruncate()
      .SetAlign(Align::LowerCentre)
      .GetNode()
      .SetOffsets({0, 9}, {0, -38});
  ui.Graphic(tab, "Icon", shape, ink, 22, {0, 10})->SetStroke(1.8F);
}

const char* HomeScreen::GiftStatus() const {
  // In cloud play, until the account's economy is fresh, a neutral word stands here, so that the
  // screen claims neither a waiting gift nor a received one.
  if (app.CloudPlay() && !app.Account().EconomyFresh()) {
    return "Подарок";
  }
  return app.Wallet().EconomyClaimable() ? "Забрать" : "Получено ✓";
}

std::string HomeScreen::TimeUntilNextDay() const {
  const std::int64_t now = app.ServerNow();
  // Counts to the start of the next game day by the server's clock, not the device's. The division
  // drops the rest: 3725900 ms left are 3725 seconds, shown as 01:02:05.
  const std::int64_t seconds = (GameTime(now).date.AddDays(1).GameDayStart() - now) / MillisPerSecond;
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void HomeScreen::TickSecond() {
  // homeDate is written only by BuildHomeScreen, so the rebuild below has to reach it; otherwise
  // the new day would be found again every second.
  if (homeDate == app.MoscowDate()) {
    RefreshHomePresentation();
    return;
  }
  // A request already under way is left alone, and the shell is rebuilt without waiting for
  // either.
  if (app.HasAccount() && !app.Account().Busy()) {
    app.Account().Refresh();
  }
  app.Shell().BuildShell();
}

}  // namespace Vusk::UI
