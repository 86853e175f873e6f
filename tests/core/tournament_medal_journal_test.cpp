/*
 * Covers the journal that decides which newly earned cup medals still have to be announced. The
 * first accepted list only sets a baseline; later ones add what has been earned since to
 * `pending`. The tests check this flow, then spoil a good list or a good journal in one respect at
 * a time and expect `Observe` or `Valid` to refuse it.
 */
#include "core/progress/tournament_medal_journal.hpp"

#include <algorithm>

#include <gtest/gtest.h>

namespace Vusk::Core {
namespace {

using Medals = std::vector<MedalProgress>;
using Journal = TournamentMedalJournal;

/// Five chains with the targets 10, 5 and 1, highest first so that the journal has to order them.
Medals CupMedals(const std::map<std::string, int>& values) {
  Medals medals;
  for (const std::string id : CupMedalCategory::All) {
    const MedalCategory category{
        .id = id,
        .title = "Кубок",
        .tiers = {{id + "-10", "gold", 10}, {id + "-5", "silver", 5}, {id + "-1", "bronze", 1}}};
    // A category absent from `values` counts as 0, so a test names only those with progress. The
    // result is 15 medals, three for each category.
    const Medals chain = MedalsFor(category, values.contains(id) ? values.at(id) : 0);
    medals.insert(medals.end(), chain.begin(), chain.end());
  }
  return medals;
}

Journal JournalWithNews() {
  Journal journal{.owner = "me"};
  // Makes `cup_played-1` part of the baseline, so it is earned but never becomes news.
  EXPECT_TRUE(journal.Observe(CupMedals({{"cup_played", 1}})));
  // Going from 1 to 10 passes the targets 5 and 10 at once, which with one medal in each of two
  // other categories makes four.
  EXPECT_TRUE(journal.Observe(CupMedals({{"cup_played", 10}, {"cup_won", 1}, {"cup_bouts_won", 1}})));
  return journal;
}

TEST(MedalJournal, AnnouncesOnlyWhatIsEarnedAfterTheFirstList) {
  Journal journal = JournalWithNews();
  // Nothing new is earned, so the answer is false. The list also shows `cup_won` back at 0, yet
  // its pending medal stays.
  EXPECT_FALSE(journal.Observe(CupMedals({{"cup_played", 10}})));
  std::vector<std::string> pending;
  std::ranges::transform(journal.pending, std::back_inserter(pending), &MedalProgress::id);
  // Within a category the lower target comes first, 5 before 10. Sorting the ids as text would
  // reverse those two.
  EXPECT_EQ(pending, (std::vector<std::string>{"cup_bouts_won-1", "cup_played-5", "cup_played-10", "cup_won-1"}));
}

TEST(MedalJournal, IgnoresAListThatIsPartialOrInconsistent) {
  const std::pair<const char*, void (*)(Medals&)> cases[] = {
      {"empty", [](Medals& m) { m.clear(); }},
      {"a category missing", [](Medals& m) { m.resize(12); }},
      {"a tier missing", [](Medals& m) { m.pop_back(); }},
      {"an index twice", [](Medals& m) { m[2].tierIndex = 1; }},
      {"an index too high", [](Medals& m) { m[2].tierIndex = 3; }},
      {"an id twice", [](Medals& m) { (m[1] = m[0]).tierIndex = 1; }},
      {"an id of another target", [](Medals& m) { m[0].target = 7; }},
      {"earned below the target", [](Medals& m) { m[0].earned = true; }},
      {"a negative value", [](Medals& m) { m[0].value = -1; }},
      {"an unknown tier", [](Medals& m) { m[0].tier = "wood"; }},
      {"a long title", [](Medals& m) { m[0].title.assign(201, 'x'); }},
  };
  for (const auto& [what, spoil] : cases) {
    Medals medals = CupMedals({{"cup_won", 1}});
    spoil(medals);
    Journal journal;
    EXPECT_FALSE(journal.Observe(medals)) << what;
    // A refused list must leave no trace. If it counted as the first list, medals in the next good
    // one would be swallowed as baseline.
    EXPECT_EQ(journal, Journal{}) << what;
  }
}

TEST(MedalJournal, TrustsOnlyASoundJournalOfTheSameAccount) {
  EXPECT_TRUE(Journal::Valid(JournalWithNews(), "me"));
  EXPECT_FALSE(Journal::Valid({}, ""));
  const std::pair<const char*, void (*)(Journal&)> cases[] = {
      {"another owner", [](Journal& j) { j.owner = "you"; }},
      {"another version", [](Journal& j) { j.version = 2; }},
      {"used before initialised", [](Journal& j) { j.initialized = false; }},
      {"pending but not observed", [](Journal& j) { j.observed.pop_back(); }},
      {"pending but not earned", [](Journal& j) { j.pending[0].earned = false; }},
      {"pending twice", [](Journal& j) { j.pending[1] = j.pending[0]; }},
      {"observed twice", [](Journal& j) { j.observed.emplace_back("cup_won-1"); }},
      {"not a cup medal", [](Journal& j) { j.observed.emplace_back("stars-1"); }},
      {"a control character", [](Journal& j) { j.observed.emplace_back("cup_\n"); }},
  };
  for (const auto& [what, spoil] : cases) {
    // A fresh journal for each case keeps one defect from hiding another.
    Journal journal = JournalWithNews();
    spoil(journal);
    EXPECT_FALSE(Journal::Valid(journal, "me")) << what;
  }
}

}  // namespace
}  // namespace Vusk::Core
