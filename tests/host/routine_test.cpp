/*
 * Checks how routines wait, return, stop and fail, frame by frame. Nested coroutines leave notes
 * in a shared trace from their scope guards, so the trace shows both what ran and in which order
 * the frames were unwound. The group is the last member of the fixture and is destroyed first,
 * while the trace and the host that its routines use still exist.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/scope_exit.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {
namespace {

using Trace = std::vector<std::string>;

class Routines : public testing::Test {
 protected:
  // Finishes in the step that started it when the count is zero. The guard notes a normal end and
  // a stop in the same way.
  RoutineOf<int> Inner(int frames) {
    const ScopeExit guard([this] { trace.emplace_back("inner guard"); });
    for (int frame = 0; frame < frames; ++frame) {
      co_await NextFrame();
    }
    co_return frames;
  }

  Routine Outer(int frames) {
    const ScopeExit guard([this] { trace.emplace_back("outer guard"); });
    const int waited = co_await Inner(frames);
    // The frame number shows whether the return from the inner routine cost a frame of its own.
    trace.push_back(fmt::format("{} at frame {}", waited, host.FrameCount()));
  }

  /// Runs the action in a nested routine, after some frames.
  Routine Nested(int frames, std::function<void()> action) {
    const ScopeExit guard([this] { trace.emplace_back("guard"); });
    // The lambda refers to the parameter, which lives in this coroutine's frame until the routine
    // ends. "went on" is reached only if the action returns normally and the routine has not been
    // stopped by it.
    co_await Then(Inner(frames), [&](int) { action(); });
    trace.emplace_back("went on");
  }

  Trace trace;
  World world;
  Phone phone{world};
  Host& host = phone.Start();
  RoutineGroup group{host};
};

TEST_F(Routines, LoseNoFrameOnEntryOrReturn) {
  group.Start(Outer(0));
  // No frame has run yet: the whole chain completes inside Start.
  EXPECT_EQ(std::exchange(trace, {}), (Trace{"inner guard", "0 at frame 0", "outer guard"}));

  const RoutineHandle handle = group.Start(Outer(2));
  world.Frames();
  EXPECT_TRUE(handle.Running());
  world.Frames();
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(trace, (Trace{"inner guard", "2 at frame 2", "outer guard"}));
}

TEST_F(Routines, StoppingRunsGuardsInnermostFirstAndOnlyOnce) {
  const RoutineHandle handle = group.Start(Outer(5));
  handle.Stop();
  handle.Stop();
  // Twice the five frames it was waiting for, so a routine that survived the stop would show in
  // the trace.
  world.Frames(10);
  EXPECT_EQ(trace, (Trace{"inner guard", "outer guard"}));
}

TEST_F(Routines, CanStopThemselvesEvenInTheirFirstStep) {
  // With 0 frames the action stops the group before Start has returned; with 1 it does so from
  // within a frame.
  for (const int frames : {0, 1}) {
    trace.clear();
    group.Start(Nested(frames, [this] { group.StopAll(); }));
    world.Frames(3);
    EXPECT_EQ(trace, (Trace{"inner guard", "guard"})) << frames;
  }
}

TEST_F(Routines, CanDestroyTheirOwnerAndStopThoseDueInTheSameFrame) {
  auto owner = std::make_unique<RoutineGroup>(host);
  owner->Start(Nested(1, [&] { owner.reset(); }));
  // Due in the same frame but started later, so it must be dropped when the first routine destroys
  // the group.
  owner->Start(Then(NextFrame(), [this](float) { trace.emplace_back("sibling ran"); }));
  world.Frames(2);
  EXPECT_EQ(trace, (Trace{"inner guard", "guard"}));
}

TEST_F(Routines, AnExceptionUnwindsIsLoggedAndSparesTheOthers) {
  group.Start(Nested(1, [] { throw std::runtime_error("boom"); }));
  group.Start(Then(Seconds(0.1), [this] { trace.emplace_back("other"); }));
  world.Run(1);
  EXPECT_EQ(trace, (Trace{"inner guard", "guard", "other"}));
  EXPECT_EQ(phone.log.errors, Trace{"Unhandled exception: boom"});
}

TEST_F(Routines, WaitForTimeAndConditions) {
  phone.Await(Seconds(0.5));
  // Half a second is 30 frames, so a frame lasts a sixtieth of a second. The condition below
  // already holds and costs no frame even with a limit of 0.
  EXPECT_EQ(host.FrameCount(), 30);
  EXPECT_TRUE(phone.Await(Until([] { return true; }, 0)));
  EXPECT_EQ(host.FrameCount(), 30);
  EXPECT_TRUE(phone.Await(Until([this] { return host.FrameCount() == 33; }, 1)));
  EXPECT_FALSE(phone.Await(Until([] { return false; }, 1)));
  // The failed wait used its full second: 33 + 60 = 93.
  EXPECT_EQ(host.FrameCount(), 93);
}

TEST_F(Routines, PoolTasksGiveTheirResultOrFailureAndSurviveBeingAbandoned) {
  EXPECT_EQ(phone.Await(InPool([] { return 42; })), 42);
  EXPECT_THROW(phone.Await(InPool([]() -> int { throw std::range_error("limit"); })), std::range_error);

  // Shared, because the task outlives the routine that waited for it.
  const auto ran = std::make_shared<bool>(false);
  phone.pool.held = true;
  const RoutineHandle handle = group.Start(Then(InPool([ran] { *ran = true; }), [] { ADD_FAILURE(); }));
  world.Frames(3);
  EXPECT_TRUE(handle.Running());
  // Stopping gives up the wait but not the task: it still runs once the pool is released, while
  // the continuation must not.
  handle.Stop();
  phone.pool.held = false;
  world.Frames();
  EXPECT_TRUE(*ran);
}

}  // namespace
}  // namespace Vusk::Testing
