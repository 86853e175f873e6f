/*
 * Turns a curriculum into levels in passes over one list of slots. Planning gives the slots ids
 * and texts in curriculum order, worker threads then find a board for each slot without regard to
 * the others, and last a single thread replaces boards that repeat an earlier one. An error in
 * finding a board stays in its slot as text until the end, so that one run names all the lessons
 * that failed. Only when there are none do the levels move into the document.
 */
#include "authoring/export/content_builder.hpp"

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "authoring/export/drawing.hpp"
#include "authoring/generator/board_search.hpp"
#include "base/lists.hpp"
#include "base/text.hpp"
#include "core/content/earlier_board.hpp"

namespace Vusk::Authoring {
namespace {

using Core::ContentDocument;
using Core::Level;

// Ids run on from these starts, so there is room for 1000 campaign levels and 8999 expedition
// levels before one range would reach the next.
constexpr int FirstCampaignId = 1;
constexpr int FirstExpeditionId = 1001;
constexpr int FirstDailyId = 10000;
constexpr const char* DailyTitle = "Задача дня";

/// Longer solutions take larger searches, so they get more effort for a like number of layouts.
constexpr int PolishPerParSquared = 6000;
constexpr int SearchLimit = 10'000'000;

/// A level that has its place and its texts, and waits for its board.
struct Slot {
  std::vector<Level> ContentDocument::* list = nullptr;
  // Points into the curriculum, which must outlive the slots.
  const Lesson* lesson = nullptr;
  Level level;
  /// Why there is no board.
  std::string failure;

  /// Also the seed: unlike the id, it stays when other levels are added or moved.
  [[nodiscard]] const std::string& Name() const { return level.templateId.empty() ? level.title : level.templateId; }
};

void PlanCampaign(const std::vector<Section>& chapters, std::vector<Slot>& slots) {
  int id = FirstCampaignId;
  for (const Section& chapter : chapters) {
    for (const Lesson& lesson : chapter.lessons) {
      slots.push_back(
          {&ContentDocument::campaign,
           &lesson,
           {.id = id++, .title = lesson.title, .subtitle = lesson.subtitle, .chapter = chapter.heading[0]}});
    }
  }
}

Core::ExpeditionGroup GroupOf(const Section& album) {
  const std::vector<std::string>& heading = album.heading;
  if (heading.size() != 4) {
    throw std::runtime_error(heading[0] + ": an album's heading is id | reward | title | subtitle");
  }
  return {.id = heading[0],
          .title = heading[2],
          .subtitle = heading[3],
          .reward = heading[1],
          .total = Count(album.lessons)};
}

std::vector<Core::ExpeditionGroup> PlanExpeditions(const std::vector<Section>& albums, std::vector<Slot>& slots) {
  std::vector<Core::ExpeditionGroup> groups;
  int id = FirstExpeditionId;
  for (const Section& album : albums) {
    Core::ExpeditionGroup& group = groups.emplace_back(GroupOf(album));
    for (const Lesson& lesson : album.lessons) {
      // The id is noted before id++ below moves on, and localIndex is counted after this push, so
      // it starts at 1 in each album.
      group.levelIds.push_back(id);
      slots.push_back({&ContentDocument::expeditions,
                       &lesson,
                       {.id = id++,
                        .title = lesson.title,
                        .subtitle = lesson.subtitle,
                        .chapter = group.title,
                        .groupId = group.id,
                        .localIndex = Count(group.levelIds)}});
    }
  }
  return groups;
}

std::int64_t BatchSize(const Lesson& lesson) {
  const auto size = ParseInteger(lesson.title);
  if (!size) {
    throw std::runtime_error(lesson.title + ": expected a number of daily templates");
  }
  return *size;
}

// The number runs on through batches and kinds: after a first batch of 3 with ids 10000 to 10002,
// the next starts at id 10003 and "daily-v2-003". A changed batch size therefore renumbers, and
// reseeds, the templates after it.
void PlanDailies(const std::vector<Section>& kinds, std::vector<Slot>& slots) {
  int number = 0;
  for (const Section& kind : kinds) {
    for (const Lesson& lesson : kind.lessons) {
      for (std::int64_t left = BatchSize(lesson); left > 0; --left, ++number) {
        slots.push_back({&ContentDocument::dailyTemplates,
                         &lesson,
                         {.id = FirstDailyId + number,
                          .title = DailyTitle,
                          .subtitle = lesson.subtitle,
                          .chapter = DailyTitle,
                          .templateId = fmt::format("daily-v2-{:03}", number)}});
      }
    }
  }
}

Level BoardFor(const Lesson& lesson, std::string_view seed, const std::set<std::string>& taken) {
  const Recipe& recipe = lesson.recipe;
  if (recipe.size == 0) {
    Level drawn = LevelFromDrawing(lesson.drawing);
    // For a drawn level the recipe is only a claim to check, so a redrawn board with another par
    // needs its line changed too.
    if (drawn.par != recipe.par || MechanicsOf(drawn) != recipe.mechanics) {
      throw std::runtime_error("The drawing has another par or other mechanics than its line says");
    }
    return drawn;
  }
  Core::Picker picker(seed);
  // For par 6 the polish is 6000 * 6 * 6 = 216000. Even par 99, the most that a recipe line
  // allows, gives 58806000 and fits an int.
  auto found = SearchBoard(recipe, {.polish = PolishPerParSquared * recipe.par * recipe.par, .limit = SearchLimit},
                           picker, taken);
  if (!found) {
    throw std::runtime_error("No board fits the recipe");
  }
  return std::move(*found);
}

void Fill(Slot& slot, const std::set<std::string>& taken) {
  try {
    // BoardFor throws before the level is moved from, so a failed slot still has the name that the
    // list of failures needs.
    const Level board = BoardFor(*slot.lesson, slot.Name(), taken);
    slot.level = Core::OnBoard(std::move(slot.level), Core::BoardOf(board));
    slot.level.requiredRules = board.requiredRules;
  } catch (const std::exception& error) {
    slot.failure = error.what();
  }
}

// The slots need no lock, because the atomic counter gives each index to one thread and the list
// does not grow meanwhile. No boards are passed as taken, so a result cannot depend on which
// thread was faster.
void FillAll(std::vector<Slot>& slots, int threads, const ProgressReport& report) {
  std::atomic<int> next = 0;
  std::mutex reporting;
  int done = 0;
  const auto work = [&] {
    for (int index = next++; index < Count(slots); index = next++) {
      Fill(slots[index], {});
      const std::scoped_lock lock(reporting);
      report(++done, Count(slots));
    }
  };
  // Declared after what the threads use, so that it is destroyed, and its threads joined, before
  // that goes away. The slots are therefore done when the function returns.
  std::vector<std::jthread> workers;
  while (Count(workers) < threads) {
    workers.emplace_back(work);
  }
}

/// Runs on one thread and in order, so that of two like boards it is always the later one that changes.
void ReplaceRepeats(std::vector<Slot>& slots) {
  std::set<std::string> taken;
  for (Slot& slot : slots) {
    if (slot.failure.empty() && taken.contains(Likeness(slot.level))) {
      Fill(slot, taken);
    }
    // Only a level that was filled again can still be a repeat here. A drawing ignores the taken
    // boards and comes out as before, which is a failure.
    if (slot.failure.empty() && !taken.insert(Likeness(slot.level)).second) {
      slot.failure = "The drawing repeats an earlier level";
    }
  }
}

void ThrowIfAnyFailed(const std::vector<Slot>& slots) {
  std::vector<std::string> failures;
  for (const Slot& slot : slots) {
    if (!slot.failure.empty()) {
      failures.push_back(slot.Name() + ": " + slot.failure);
    }
  }
  if (!failures.empty()) {
    throw std::runtime_error(Join(failures, "\n"));
  }
}

}  // namespace

ContentDocument BuildContent(const Curriculum& curriculum, int threads, const ProgressReport& report) {
  ContentDocument content;
  std::vector<Slot> slots;
  PlanCampaign(curriculum.chapters, slots);
  content.groups = PlanExpeditions(curriculum.albums, slots);
  PlanDailies(curriculum.dailies, slots);

  FillAll(slots, threads, report);
  ReplaceRepeats(slots);
  ThrowIfAnyFailed(slots);
  for (Slot& slot : slots) {
    (content.*slot.list).push_back(std::move(slot.level));
  }
  return content;
}

}  // namespace Vusk::Authoring
