/*
 * Checks what the rankings, the profile and the medal sheet show for data that is written straight
 * into the server's stores. A test first fills campaign progress, cup records or game history,
 * then opens a sheet on Anna's phone and reads its labels by node path or by text. Faults on the
 * network hold a reply back to reveal a loading state, or rewrite it to deliver names the server
 * would not send. The tests on long names and narrow screens measure the lines and bounds as
 * drawn, because a label's text does not tell where it was cut or wrapped.
 */
#include "base/text.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text_label.hpp"
#include "tests/social/social_test.hpp"

namespace Vusk::Testing {
namespace {

class StandingsTest : public SocialTest {
 protected:
  // Adds to the stored record without a cup being played, so a test can set any standing it needs.
  void AddCupRecord(const TestPlayer& player, const Networking::TournamentStats& gained) {
    server.Transact([&](Server::Services& services) { services.cupRecords.Add(player.id, gained); });
  }

  void PressAndSettle(std::string_view caption) {
    anna.PressText(caption);
    Settle();
  }
};

TEST_F(StandingsTest, APlayerFindsTheirPlaceOnThePodiumOrBelowTheList) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  server.ClearCampaign(player, 2);
  server.ClearCampaign(server.Register("boris"), 3);
  AddCupRecord(player, {.cupTrophies = 1});
  // The rivals hold 2 to 53 trophies, so rank r belongs to rival(52 - r): rival51 is first and
  // rival2 is 50th. Anna's single trophy puts her behind the 52 of them, at place 53. They have
  // cleared no levels, and so leave her second place in the campaign table alone.
  for (int i = 0; i < 52; ++i) {
    AddCupRecord(server.Register(fmt::format("rival{}", i)), {.cupTrophies = 2 + i});
  }
  Settle();
  PressAndSettle("Рейтинг");
  EXPECT_EQ(anna.TextOf("Rank 2/PodiumRow/RankWings/PodiumText/PodiumName"), "anna · ты");
  EXPECT_TRUE(anna.Shows("6 ★ · 2 уровня"));
  EXPECT_FALSE(anna.Shows("Твоё место"));

  // Holds the answer for a second, so that the loading text can be read right after the press;
  // Settle then outlasts the delay.
  anna.network.FailNext("/leaderboard", Fault::Delay(1));
  anna.PressText("Кубок");
  EXPECT_TRUE(anna.Shows("Загружаем таблицу игроков…"));
  Settle();
  EXPECT_EQ(anna.TextOf("PodiumRanks/ConstellationRank 1"), "1. rival51");
  EXPECT_EQ(anna.TextOf("Rank 50"), "50. rival2");
  EXPECT_TRUE(anna.Shows("Твоё место: 53 · 1 чаша"));

  PressAndSettle("Гонки");
  EXPECT_TRUE(anna.Shows("Лига ждёт первые рейтинговые игры."));
}

TEST_F(StandingsTest, ALongNameOnABannerIsShortenedSoThatItsLineStaysWhole) {
  const TestPlayer player = server.Register("anna", "ШШШШШШШШШШШШШШШШШШШШ");
  server.ClearCampaign(player, 1);
  anna.Launch();
  anna.SignIn("anna", ServerRig::Password);
  Settle();
  PressAndSettle("Рейтинг");
  // Reads the line as drawn. The cut must fall inside the name and leave the mark for the player's
  // own entry whole after the ellipsis.
  const std::string shown = anna.Find("PodiumName")->Get<TextLabel>()->DrawnLines().at(0);
  EXPECT_TRUE(shown.starts_with("ШШШШШ") && shown.ends_with("… · ты")) << shown;
}

TEST_F(StandingsTest, NamesFromTheServerShowTheirMarkupAsPlainText) {
  const TestPlayer player = server.Register("anna", "<i>Анна</i>");
  server.ClearCampaign(player, 1);
  server.ClearCampaign(server.Register("bot", "Бот <b>1</b>"), 4);
  // Bot has 4 levels, the rivals 3 each and Anna 1, which puts them at places 1, 2 to 4 and 5. The
  // names thus cover both the podium and a plain row, with closed tags and an unclosed one.
  for (int i = 0; i < 3; ++i) {
    server.ClearCampaign(server.Register(fmt::format("rival{}", i), fmt::format("<u>Соперник {}", i)), 3);
  }
  anna.Launch();
  anna.SignIn("anna", ServerRig::Password);
  Settle();
  PressAndSettle("Рейтинг");
  EXPECT_EQ(anna.TextOf("Rank 1/PodiumRow/RankWings/PodiumText/PodiumName"), "Бот ‹b›1‹/b›");
  EXPECT_EQ(anna.TextOf("Rank 5"), "5. ‹i›Анна‹/i› · ты");
  EXPECT_EQ(anna.TextOf("PodiumRanks/Rank 2/PodiumRow/RankWings/PodiumText/PodiumName"), "‹u›Соперник 0");

  anna.Back();
  OpenAccountSheet();
  Settle();
  EXPECT_TRUE(anna.FindText("‹i›Анна‹/i›")) << "the account headline";
  PressAndSettle("Статистика и история игр");
  EXPECT_TRUE(anna.FindText("‹i›Анна‹/i›")) << "the profile";
  EXPECT_FALSE(anna.Shows("<i>"));
}

TEST_F(StandingsTest, AVeryLongNameWithMarkupStaysPlainAndInsideItsPlace) {
  LaunchSignedIn(anna, "anna");
  for (int i = 0; i < 5; ++i) {
    // The rivals clear 10, 9, 8, 7 and 6 levels, so rival0 leads the podium and rival4 stands in a
    // row below it.
    server.ClearCampaign(server.Register(fmt::format("rival{}", i)), 10 - i);
  }
  // Our server keeps names short; another may not.
  std::string longName = "<b>";
  // Counts code points, not bytes: "Ж" takes two bytes in UTF-8, so a limit on size() would stop
  // at about half the length.
  while (CodePointCount(longName) < 200) {
    longName += "Ж";
  }
  // Rewrites the two names in the reply on its way to the phone. The quotes in the pattern make it
  // match a whole name.
  anna.network.FailAlways("/leaderboard", Fault::Edit([&](std::string body) {
                            for (const char* login : {"rival0", "rival4"}) {
                              body = ReplaceAll(body, fmt::format(R"("name":"{}")", login),
                                                fmt::format(R"("name":"{}")", longName));
                            }
                            return body;
                          }));
  Settle();
  PressAndSettle("Рейтинг");

  int shown = 0;
  const Rect screen = App().safeRoot->WorldBounds();
  for (const Ref<TextLabel>& label : App().sheets.Content()->All<TextLabel>()) {
    if (label->Text().find("ЖЖЖ") == std::string::npos) {
      continue;
    }
    ++shown;
    const Node& node = label->GetNode();
    EXPECT_EQ(label->Text().find('<'), std::string::npos) << node.Name();
    // Widened by one unit on each side, so that rounding in the layout does not fail the check.
    const Rect place = node.LocalRect().Widened(1);
    const Rect drawn = label->DrawnBounds();
    EXPECT_TRUE(place.Contains(drawn.Min()) && place.Contains(drawn.Max())) << node.Parent()->Name();
    EXPECT_TRUE(node.WorldBounds().Left() >= screen.Left() && node.WorldBounds().Right() <= screen.Right())
        << node.Parent()->Name();
  }
  // Without this count the loop would also pass if no label carried the long name.
  EXPECT_EQ(shown, 2) << "on the podium and in a row";
}

TEST_F(StandingsTest, TheProfilePagesAndFiltersItsHistoryWithoutJumping) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  server.Transact([&](Server::Services& services) {
    // The cup game is added first and 24 races follow, 25 entries in all: a first page of 20, then
    // the remaining 5.
    services.history.Add(player.id,
                         {.sourceId = "cup", .mode = "cup", .outcome = "loss", .placeFrom = 3, .placeTo = 4});
    for (int i = 0; i < 24; ++i) {
      services.history.Add(
          player.id,
          {.sourceId = std::to_string(i), .mode = "race", .outcome = "win", .ratingDelta = 7, .ranked = true});
    }
  });
  Settle();
  OpenAccountSheet();
  PressAndSettle("Статистика и история игр");
  EXPECT_TRUE(anna.Shows("+7 Elo"));
  EXPECT_TRUE(anna.Shows("Показано 20 из 25."));

  App().sheets.Scroll()->SetNormalizedPosition(0);
  // Compares the offset and not the normalized position, because the same place is a different
  // fraction of the content once it has grown.
  const float offset = App().sheets.Content()->Position().y;
  PressAndSettle("Показать ещё");
  EXPECT_TRUE(anna.Shows("Показано 25 из 25."));
  EXPECT_FALSE(anna.Shows("Показать ещё"));
  EXPECT_NEAR(App().sheets.Content()->Position().y, offset, 0.5);

  anna.network.FailNext("/history", Fault::Delay(1));
  anna.PressText("Кубок");
  EXPECT_FALSE(anna.Enabled("Button Гонки"));
  Settle();
  EXPECT_TRUE(anna.Shows("Кубок маяков · 3–4 места"));
  EXPECT_FALSE(anna.Shows("Гонка · Победа"));
}

TEST_F(StandingsTest, TheProfileKeepsEachCountOnTheLineOfItsWord) {
  LaunchSignedIn(anna, "anna");
  // The narrow screen forces some of the lines to wrap; the count at the end makes sure that it
  // did.
  anna.Resize(360, 640);
  Settle();
  OpenAccountSheet();
  PressAndSettle("Статистика и история игр");
  std::vector<Ref<Node>> waiting{App().sheets.Content()};
  int wrapped = 0;
  while (!waiting.empty()) {
    // Copied and not referenced, since pop_back destroys the element.
    const Ref<Node> node = waiting.back();
    waiting.pop_back();
    std::ranges::copy(node->Children(), std::back_inserter(waiting));
    const Ref<TextLabel> label = node->Get<TextLabel>();
    if (!label || !label->Text().starts_with("Игр:")) {
      continue;
    }
    const std::vector<std::string> lines = label->DrawnLines();
    wrapped += lines.size() > 1 ? 1 : 0;
    for (const std::string& line : lines) {
      // A drawn line that begins with a digit has lost the word its number belongs to. The cast is
      // needed because bytes of Cyrillic text can be negative as char, which std::isdigit does not
      // accept.
      EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(line.front()))) << label->Text();
    }
  }
  EXPECT_GT(wrapped, 0);
}

TEST_F(StandingsTest, ACupMedalIsAnnouncedAtHomeUntilItsAcknowledgementIsOnDisk) {
  const TestPlayer player = LaunchSignedIn(anna, "anna");
  Settle();
  anna.OpenLevel(1);
  AddCupRecord(player, {.games = 1});
  Account().Refresh();
  Settle();
  // The medal is already earned, but a player in the middle of a level is not interrupted.
  EXPECT_EQ(anna.SheetKind(), "");
  anna.Back();
  anna.WaitForText("Новая медаль!");
  Settle();

  // While the write fails the sheet must stay open. The acknowledgement is not on disk, so the
  // next launch announces the medal again.
  anna.files.FailWrites(".tournament-medals.json");
  anna.PressText("Отлично");
  EXPECT_EQ(anna.SheetKind(), "tournament-medals");
  EXPECT_EQ(anna.ToastText(), "Не удалось сохранить отметку. Освободи место и попробуй ещё раз.");
  anna.files.StopFailing();

  anna.Launch();
  anna.WaitForSheet("tournament-medals");
  // Closing the sheet with Back acknowledges it too. The write succeeds this time, and the launch
  // after it stays quiet.
  anna.Back();
  anna.Launch();
  Settle();
  EXPECT_EQ(anna.SheetKind(), "");
}

}  // namespace
}  // namespace Vusk::Testing
