/*
 * Checks the order in which a host calls its components and stops their routines, and what it
 * hands out of launch arguments and settings. Each component appends its name and the event to one
 * shared string, which the test compares after driving the phone. That string is declared before
 * the phone, so it outlives the components whose destructors still write to it.
 */
#include <gtest/gtest.h>

#include "base/scope_exit.hpp"
#include "tests/rig/phone.hpp"

namespace Vusk::Testing {
namespace {

class Tracer : public Component {
 public:
  Tracer(Host& home, std::string& output, std::string label, const HostSetup& startUp = {})
      : Component(home), trace(output), name(std::move(label)) {
    // Runs inside the constructor, so a component added here is built before its parent's Add
    // returns.
    if (startUp) {
      startUp(host);
    }
  }
  ~Tracer() override { Note("gone"); }

  void OnStart() override { Start(Loop()); }
  void OnFrame() override {
    Note(host.BackPressed() ? "back" : "step");
    if (throws) {
      throw std::runtime_error("boom");
    }
  }
  void OnLateFrame() override { Note("late"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnDestroy() override { Note("destroy"); }

  bool throws = false;

 private:
  void Note(const std::string& what) { trace += name + "." + what + " "; }
  Routine Loop() {
    // The loop has no exit, so this marks the moment the routine is stopped. It reads the tracer's
    // name, so the stop must come before the tracer is destroyed.
    const ScopeExit guard([this] { Note("stopped"); });
    while (true) {
      co_await EndOfFrame();
      Note("end");
      co_await NextFrame();
      Note("routine");
    }
  }

  std::string& trace;
  std::string name;
};

TEST(Host, CallsBackInOrderFromStartToDestruction) {
  std::string trace;
  World world;
  Phone phone(world);
  phone.Start([&](Host& host) { host.Add<Tracer>(trace, "a", [&](Host& same) { same.Add<Tracer>(trace, "b"); }); });

  phone.Back();
  EXPECT_EQ(std::exchange(trace, ""), "a.back b.back a.late b.late a.end b.end ");

  // The step is noted before the throw, so one failing component costs neither itself nor its
  // neighbour a later callback.
  phone.Get<Tracer>().throws = true;
  world.Frames();
  EXPECT_EQ(std::exchange(trace, ""), "a.step b.step a.routine b.routine a.late b.late a.end b.end ");
  EXPECT_EQ(phone.log.errors.size(), 1U);

  phone.Pause();
  phone.Close();
  EXPECT_EQ(trace, "a.pause b.pause a.destroy b.destroy a.stopped b.stopped b.gone a.gone ");
}

TEST(Host, HidesItsArgumentsButNotItsLinkOutsideDevelopment) {
  World world;
  Phone phone(world);
  phone.arguments = {"--save=a", "https://vusk.example/join/ABC123", "--save=b", "--flagged"};
  Host& host = phone.Start();
  EXPECT_EQ(host.Arguments().First("--save="), "a");
  EXPECT_EQ(host.Arguments().Last("--save="), "b");
  // A flag must match a whole argument: "--flagged" does not count as "--flag".
  EXPECT_FALSE(host.Arguments().Has("--flag"));

  host.build.development = false;
  EXPECT_TRUE(host.Arguments().All().empty());
  EXPECT_EQ(host.LaunchUrl(), phone.arguments[1]);
}

TEST(Host, KeepsSettingsOverACloseButNotUnsavedOnesOverAKill) {
  World world;
  Phone phone(world);
  phone.Start().settings.Set("room", "first");
  // The restart closes the first run, which saves "first"; the kill below then loses "second".
  phone.Restart().settings.Set("room", "second");
  phone.Kill();
  EXPECT_EQ(phone.Restart().settings.Get("room"), "first");
}

}  // namespace
}  // namespace Vusk::Testing
