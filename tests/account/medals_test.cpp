/*
 * Follows cup medals from a server reply or a restart into a journal on disk, from which the
 * client offers them until they are acknowledged. The journal file decides in both directions: a
 * medal is offered or withdrawn once that change is written. The last test covers how a cup reply
 * merges into the progression and when listeners hear of it.
 */
#include "account/storage/owned_file.hpp"
#include "server/services.hpp"
#include "tests/account/account_test.hpp"

namespace Vusk::Networking {
namespace {

constexpr const char* JournalFile = ".tournament-medals.json";

class Medals : public AccountTest {
 protected:
  /// Hands over what a cup reply would carry after a first, victorious cup.
  void WinCup() { Client().ReceiveTournamentProgress(anna.id, stats, Server::CupMedalsFor(stats)); }
  std::vector<std::string> Pending() const {
    std::vector<std::string> ids;
    std::ranges::transform(Client().PendingTournamentMedals(), std::back_inserter(ids), &Core::MedalProgress::id);
    return ids;
  }

  const Testing::TestPlayer anna = SignIn("anna");
  const TournamentStats stats{.games = 1, .wins = 1};
  const std::vector<std::string> earned = {"cup_played-1", "cup_won-1"};
};

TEST_F(Medals, AreAnnouncedOnceAcrossRestarts) {
  // The record goes straight into the server's data, so the client first learns of it after the
  // restart.
  server.Transact([&](Server::Services& services) { services.cupRecords.Add(anna.id, stats); });
  Crash();
  EXPECT_EQ(Pending(), earned);
  EXPECT_FALSE(Client().AcknowledgeTournamentMedals("boris", earned));
  // An unknown id in the list does not spoil the acknowledgement of the known one.
  EXPECT_TRUE(Client().AcknowledgeTournamentMedals(anna.id, {"cup_played-1", "cup_unknown-1"}));
  Crash();
  EXPECT_EQ(Pending(), std::vector<std::string>{"cup_won-1"});
}

TEST_F(Medals, AreOfferedAndWithdrawnOnlyOnceThatIsOnDisk) {
  phone.files.FailWrites(JournalFile);
  WinCup();
  EXPECT_TRUE(Pending().empty());
  phone.files.StopFailing();
  // No new reply arrives here: the client retries the failed write by itself.
  world.Run(5.5);
  EXPECT_EQ(Pending(), earned);

  phone.files.FailWrites(JournalFile);
  EXPECT_FALSE(Client().AcknowledgeTournamentMedals(anna.id, earned));
  EXPECT_EQ(Pending(), earned);
}

TEST_F(Medals, AnOversizedJournalGivesWayToItsBackup) {
  WinCup();
  const std::string path = FileOf(anna, JournalFile);
  // Taken before the acknowledgement, so the two files disagree: the journal would give no pending
  // medals and the backup gives both. That shows which one was read.
  const std::string unacknowledged = phone.files.Read(path);
  Client().AcknowledgeTournamentMedals(anna.id, earned);
  // Whole but too long to read: only the length stands in its way.
  phone.files.contents[path] = UnsealedText(phone.files.Read(path)).value();
  // This is 2 * 1024 * 1024 + 1 characters. JSON allows trailing spaces, so the padding leaves the
  // content valid.
  phone.files.contents[path].resize(2097153, ' ');
  phone.files.contents[path + ".backup"] = unacknowledged;
  Crash();
  EXPECT_EQ(Pending(), earned);
}

TEST_F(Medals, OfACupReplyReplaceOnlyTheCupMedalsAndOnlyWhenTheyDiffer) {
  int verified = 0;
  const Subscription counting = Client().Verified.Subscribe([&](const AccountProgression&) { ++verified; });
  const std::size_t total = Client().Progression()->medals.size();
  std::vector<Core::MedalProgress> mixed = Server::CupMedalsFor(stats);
  // One medal of another category makes the whole reply unacceptable, as does the foreign account
  // below; neither raises Verified.
  mixed.push_back({.category = "daily"});
  Client().ReceiveTournamentProgress(anna.id, stats, mixed);
  Client().ReceiveTournamentProgress("boris", stats, Server::CupMedalsFor(stats));
  EXPECT_EQ(verified, 0);

  WinCup();
  // The second, identical reply raises no event. The unchanged total shows that medals are
  // replaced, not appended.
  WinCup();
  EXPECT_EQ(verified, 1);
  EXPECT_EQ(Client().Progression()->medals.size(), total);
  EXPECT_EQ(std::ranges::count_if(Client().Progression()->medals, &Core::MedalProgress::earned), 2);
}

}  // namespace
}  // namespace Vusk::Networking
