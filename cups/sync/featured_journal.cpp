/*
 * Reads and writes one account's queued moves as a JSON file, and checks them before they are used
 * again. A reading passes three stages: the JSON must parse, each move must agree with its own
 * request, and each neighbouring pair must join up. Failure at any stage gives no moves, since a
 * later move means nothing without those before it. File errors become return values here.
 */
#include "cups/sync/featured_journal.hpp"

#include <algorithm>

#include "account/storage/account_file.hpp"
#include "account/wire/cup_match.hpp"
#include "account/wire/featured_request.hpp"
#include "account/wire/storm.hpp"
#include "base/files.hpp"
#include "base/lists.hpp"
#include "base/record.hpp"
#include "base/text.hpp"
#include "cups/sync/featured_paths.hpp"
#include "platform/host/host.hpp"

namespace Vusk::UI {
namespace {

using Trouble = JournalReading::Trouble;

constexpr std::size_t MaxPathLength = 240;
constexpr std::size_t MaxBodyLength = 4096;
constexpr std::size_t MaxBoardKeyLength = 8192;
constexpr std::size_t RequestIdDigits = 32;

// The limit counts UTF-16 units, not the bytes of the string.
bool FilledWithin(const std::string& text, std::size_t limit) {
  return !text.empty() && Utf16Length(text) <= limit;
}

bool BodyMatches(const FeaturedPuzzleAction& action) {
  const auto request = FromJson<Networking::FeaturedRequest>(action.body, OnMismatch::Fail);
  // The body is what gets sent, so the fields stored beside it must say the same. An expected
  // revision of 8 needs a request made on revision 7.
  if (!request || request->requestId != action.requestId || request->chipId != action.chipId ||
      request->revision != action.expectedRevision - 1) {
    return false;
  }
  return (request->type == Networking::StormCommand::Move && action.path.starts_with(StormRoot)) ||
         (request->type == Networking::CupOrderType::PuzzleMove && action.path.starts_with(CupsRoot));
}

// True for a faulty pair: after a move that expects revision 8, the next must expect 9 and start
// from the board the first one reached.
bool BreaksChain(const FeaturedPuzzleAction& earlier, const FeaturedPuzzleAction& later) {
  return later.context != earlier.context || later.path != earlier.path || later.beforeBoard != earlier.expectedBoard ||
         later.expectedRevision - 1 != earlier.expectedRevision;
}

bool ValidJournal(const FeaturedPuzzleJournal& journal, const std::string& owner) {
  const auto& actions = journal.actions;
  return journal.owner == owner && Count(actions) <= MaxFeaturedPuzzleActions &&
         std::ranges::all_of(actions, [&](const auto& action) { return ValidFeaturedPuzzle(action, owner); }) &&
         std::ranges::adjacent_find(actions, BreaksChain) == actions.end();
}

}  // namespace

bool ValidFeaturedPuzzle(const FeaturedPuzzleAction& action, const std::string& owner) {
  // The root is compared only as a prefix, so ".." is ruled out separately. The revision is
  // checked before BodyMatches subtracts 1 from it.
  return action.owner == owner && !action.context.empty() && FilledWithin(action.path, MaxPathLength) &&
         action.path.find("..") == std::string::npos && FilledWithin(action.body, MaxBodyLength) &&
         IsHexDigits(action.requestId, RequestIdDigits) && FilledWithin(action.beforeBoard, MaxBoardKeyLength) &&
         FilledWithin(action.expectedBoard, MaxBoardKeyLength) && action.expectedRevision >= 1 && BodyMatches(action);
}

JournalReading ReadFeaturedJournal(const Host& host, const std::string& owner) {
  const std::string path = Networking::AccountFile(host, owner, FeaturedJournalExtension);
  if (!host.files.Exists(path)) {
    return {};
  }
  try {
    auto journal = FromJson<FeaturedPuzzleJournal>(host.files.Read(path), OnMismatch::Fail);
    if (!journal) {
      // If the unreadable journal cannot be moved aside either, it is still in place, which counts
      // as inaccessible rather than damaged.
      return {.trouble = MoveAside(host.files, path) ? Trouble::Damaged : Trouble::Inaccessible};
    }
    // A journal that parses but fails the checks gives an empty reading without trouble, and its
    // file is left where it is.
    return ValidJournal(*journal, owner) ? JournalReading{std::move(journal->actions)} : JournalReading();
  } catch (const FileError&) {
    return {.trouble = Trouble::Inaccessible};
  }
}

bool WriteFeaturedJournal(const Host& host, const FeaturedPuzzleJournal& journal) {
  const std::string path = Networking::AccountFile(host, journal.owner, FeaturedJournalExtension);
  try {
    if (journal.actions.empty()) {
      host.files.Remove(path);
    } else {
      WriteDurably(host.files, path, ToJson(journal));
    }
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace Vusk::UI
