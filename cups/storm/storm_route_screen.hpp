// The storm's screen between its boards: the start, a fork, the way to the next room, and the result.
#pragma once

#include "app/controller.hpp"
#include "cups/storm/storm_state.hpp"

namespace Vusk::UI {

class StormSheets;

class StormRouteScreen : public Controller {
 public:
  StormRouteScreen(VuskApp& owner, const StormState& state, StormSheets& routeSheets)
      : Controller(owner), run(state), stormSheets(routeSheets) {}

  void BuildStormScreen();
  /// The frame step of the fork's clock and of the status line.
  void RenderStormRouteClock() const;

 private:
  void BuildHeader();
  void BuildBody(const Ref<Node>& content);
  void BuildInvitation(const Ref<Node>& content);
  void BuildFork(const Ref<Node>& content);
  void BuildChoice(const Ref<Node>& content, const Networking::StormChoice& choice);
  void BuildTransition(const Ref<Node>& content) const;
  void BuildResult(const Ref<Node>& content);
  void BuildScore(const Ref<Node>& content) const;
  void BuildStartButton(const Ref<Node>& content, const char* title, const char* name);

  const StormState& run;
  StormSheets& stormSheets;
  Ref<TextLabel> stormRouteClock;
  Ref<TextLabel> stormStatusText;
};

}  // namespace Vusk::UI
