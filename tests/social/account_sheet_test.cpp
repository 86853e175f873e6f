/*
 * Plays out registration, sign-in and account deletion on a simulated phone, anna, against a test
 * server, and checks both what the sheet shows and what the server and the phone's files hold
 * afterwards. The fixture's helpers come in pairs: one opens a form, the other fills in the
 * password and submits it, so a test can step in between. Faults are set on the phone's network
 * before the press whose request they should hit. The coin sums count five for each level solved.
 */
#include <span>

#include "base/lists.hpp"
#include "platform/widgets/input_field.hpp"
#include "player/saves/run_journal.hpp"
#include "tests/social/social_test.hpp"

namespace Vusk::Testing {
namespace {

class AccountSheetTest : public SocialTest {
 protected:
  // The form with this field must be open, since the result of the search is used directly.
  [[nodiscard]] std::string Typed(std::string_view field) const { return anna.Find(field)->Get<InputField>()->Text(); }

  // The fixed user name matters: a test that has already registered "anna" on the server gets a
  // refusal, the others a new account.
  void OpenRegistration() {
    OpenAccountSheet();
    anna.PressText("Создать");
    anna.Fill("AccountUsername", "anna");
    anna.Fill("AccountName", "Анна");
  }

  // Does not settle, so a caller can read the toast at once or wait for the text it expects.
  void Register(const std::string& password) {
    anna.Fill("AccountPassword", password);
    anna.PressText("Создать аккаунт");
  }

  // Needs a signed-in account. Callers come straight from signing in, hence the settling before
  // the sheet is opened.
  void OpenDeletion() {
    Settle();
    OpenAccountSheet();
    anna.PressText("Удалить аккаунт");
  }

  // Settles after the press, so the checks that follow see the outcome and not a request still
  // under way.
  void Delete(const std::string& password) {
    anna.Fill("AccountDeletionPassword", password);
    anna.PressText("Удалить навсегда");
    Settle();
  }
};

TEST_F(AccountSheetTest, RegisteringMovesTheGuestsLevelsIntoTheAccount) {
  anna.Launch();
  for (const int level : {1, 2, 3}) {
    Win(level);
  }
  OpenRegistration();
  // Thirteen characters, one over the limit. The phone refuses by itself, so no request goes out.
  Register("thirteenchars");
  EXPECT_EQ(anna.ToastText(), "Пароль должен содержать от 6 до 12 символов.");
  EXPECT_TRUE(anna.network.Sent("/register").empty());

  Settle();
  // Twelve characters but 48 bytes in UTF-8, so this passes only if the limit counts characters
  // and not bytes.
  Register("🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂🙂");
  anna.WaitForText("Подтверждено решений: 3.");
  EXPECT_TRUE(App().CloudPlay());
  EXPECT_EQ(App().PlayerDisplayName(), "Анна");
  EXPECT_EQ(App().progress.CampaignFrontier(), 4);
  EXPECT_EQ(server.WalletOf("anna").coins, 15);
}

// The guest solved the first eighty levels before some of their boards changed, and registers only now.
TEST_F(AccountSheetTest, RegisteringMovesInSolutionsMadeOnTheBoardsThatLevelsHadBefore) {
  constexpr int Solved = 80;
  anna.Launch();
  Core::SaveData& save = App().progress.Data();
  // Builds the guest's save by hand. The best count and the replay come from the same solution, so
  // they agree: an earlier board's solution where the level had one, the present board's
  // otherwise.
  for (const Core::Level& level : std::span(App().catalog.Campaign()).first(Solved)) {
    const std::vector<Core::Level>& earlier = App().catalog.EarlierBoards(level.id);
    const Core::Level& board = earlier.empty() ? level : earlier.front();
    Core::PutBest(save.best, level.id, Count(board.solution));
    Core::GuestReplay& replay = save.guestReplays.emplace_back(Core::GuestReplay{"campaign", level.id});
    for (const int chip : board.solution) {
      replay.actions.push_back({"move", chip});
    }
  }
  App().progress.Save();
  // Without an earlier board for level 77 the loop would have recorded the present one, and the
  // checks on 77 below would prove nothing.
  ASSERT_FALSE(App().catalog.EarlierBoards(77).empty());

  anna.Launch();
  OpenRegistration();
  Register("lantern7");
  anna.WaitForText(fmt::format("Подтверждено решений: {}.", Solved), 120);
  EXPECT_EQ(App().progress.CampaignFrontier(), Solved + 1);
  EXPECT_EQ(server.WalletOf("anna").coins, 5 * Solved);
  const std::vector<Core::BestEntry>& verified = Account().Progression()->client.best;
  EXPECT_TRUE(Contains(verified, Core::BestEntry{77, 2})) << "the moves of the board it was solved on";
  EXPECT_TRUE(Contains(App().LoadGuestSave().Data().best, Core::BestEntry{77, 2})) << "the guest's own best stays";

  // Each moved in as it was made, so asking again sends none of them.
  Settle();
  // Taken after settling, so a late request of the first transfer cannot be mistaken for a repeat.
  const std::size_t sent = anna.network.Sent("/api/progress/import").size();
  App().Runs().ImportGuestSolutions();
  Settle();
  EXPECT_EQ(anna.network.Sent("/api/progress/import").size(), sent);
}

TEST_F(AccountSheetTest, RegisteringWithoutTheTransferGoesOnInLocalPractice) {
  anna.Launch();
  Win(1);
  OpenRegistration();
  // The transfer is on by default and this press turns it off. The win on level 1 then stays with
  // the guest, which gives frontier 2 beside an empty list of verified levels.
  anna.PressText("Перенос решений: включён ✓");
  Register("lantern7");
  anna.WaitForText("Твой путь сохранён");
  EXPECT_TRUE(App().localPractice);
  EXPECT_EQ(App().progress.CampaignFrontier(), 2);
  EXPECT_TRUE(Account().Progression()->client.best.empty());
}

TEST_F(AccountSheetTest, TheFormKeepsAllButThePasswordAcrossTabsAndARefusal) {
  server.Register("anna");
  anna.Launch();
  OpenRegistration();
  anna.Fill("AccountPassword", "secret");
  // Addressed by its path because the button that submits the login carries the same word.
  anna.Press("AccountTabs/Button Войти");
  EXPECT_EQ(Typed("AccountPassword"), "");

  // The delay keeps the login under way long enough to see the fields locked; settling then brings
  // the refusal that unlocks them.
  anna.network.FailNext("/login", Fault::Delay(1));
  anna.Fill("AccountPassword", "not-this-one");
  anna.PressText("Войти");
  EXPECT_FALSE(anna.Find("AccountUsername")->Get<InputField>()->IsInteractable());
  Settle();
  EXPECT_FALSE(App().HasAccount());
  EXPECT_TRUE(anna.Shows(Account().Status()));
  EXPECT_TRUE(anna.Find("AccountUsername")->Get<InputField>()->IsInteractable());

  anna.PressText("Создать");
  EXPECT_EQ(Typed("AccountUsername"), "anna");
  EXPECT_EQ(Typed("AccountName"), "Анна");
  anna.Press("PrivacyPolicyLink");
  EXPECT_EQ(anna.device.openedUrls, std::vector<std::string>{"https://vusk.example/privacy"});
}

TEST_F(AccountSheetTest, ARefusalIsBroughtIntoViewOnAShortScreen) {
  server.Register("anna");
  anna.display.size = {360, 640};
  anna.Launch();
  OpenRegistration();
  Register("lantern7");
  Settle();
  // The name is taken, so registration must fail; otherwise there would be no refusal to look for.
  ASSERT_FALSE(App().HasAccount());
  const Rect viewport = App().sheets.Scroll()->Viewport()->WorldBounds();
  EXPECT_TRUE(viewport.Contains(anna.FindText(Account().Status())->WorldBounds().Centre()));
}

TEST_F(AccountSheetTest, DeletionNeedsThePasswordAndLeavesOnlyTheGuest) {
  const TestPlayer player = server.Register("anna");
  anna.Launch();
  Win(1);
  anna.SignIn("anna", ServerRig::Password);
  // Taken while the account still exists, and used at the end as the path prefix that no remaining
  // file may have.
  const std::string ownFiles = Account().AccountFile(player.id, "");
  OpenDeletion();
  anna.PressText("Удалить навсегда");
  EXPECT_EQ(anna.ToastText(), "Введи текущий пароль аккаунта.");
  Settle();
  Delete("not-this-one");
  EXPECT_TRUE(App().HasAccount());
  EXPECT_TRUE(anna.Enabled("AccountDeletionCancel"));

  Delete(ServerRig::Password);
  EXPECT_EQ(anna.SheetKind(), "account-deleted");
  anna.PressText("На главную");
  EXPECT_EQ(App().progress.CampaignFrontier(), 2);
  EXPECT_EQ(server.Get("/api/account", player.token).status, Server::Status::Unauthorized);
  // The app is closed before the files are searched, so anything it writes on the way out is
  // searched too.
  anna.Close();
  for (const auto& [path, bytes] : anna.files.contents) {
    EXPECT_FALSE(path.starts_with(ownFiles)) << path;
  }
}

TEST_F(AccountSheetTest, ADeletionWhoseReplyIsLostIsRepeatedWithoutThePassword) {
  LaunchSignedIn(anna, "anna");
  OpenDeletion();
  // The server carries out the deletion but the phone never hears of it. Cancelling is therefore
  // barred, and the later repeat must work without the password being typed again.
  anna.network.FailNext("/account/delete", Fault::LoseReply());
  Delete(ServerRig::Password);
  EXPECT_FALSE(anna.Enabled("AccountDeletionCancel"));

  anna.PressText("Назад в профиль");
  anna.PressText("Продолжить удаление аккаунта");
  anna.PressText("Повторить удаление");
  anna.WaitForSheet("account-deleted");
}

}  // namespace
}  // namespace Vusk::Testing
