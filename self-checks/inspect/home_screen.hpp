// What the self-checks see inside the home screen.
#pragma once

#include "app/home/home_screen.hpp"
#include "self-checks/inspect/inspector.hpp"

namespace Vusk::QA {

template <>
struct Inspector::Of<UI::HomeScreen> {
  UI::HomeScreen& home;

  [[nodiscard]] Ref<Node> PlayPulse() const { return home.hero.homePlayPulse; }
  [[nodiscard]] Ref<TextLabel> DailyText() const { return home.homeDailyText; }
};

}  // namespace Vusk::QA
