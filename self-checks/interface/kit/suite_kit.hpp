// All that the source file of a suite's stage needs, besides the headers of the controllers that it drives.
#pragma once

#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"
#include "self-checks/interface/kit/game_state.hpp"
#include "self-checks/interface/kit/limits.hpp"
#include "self-checks/interface/kit/measures.hpp"
#include "self-checks/interface/kit/restoration.hpp"
#include "self-checks/interface/kit/scene_search.hpp"
#include "self-checks/interface/mobile_ui_validation.hpp"

namespace Vusk::QA {

using UI::VuskApp;
using UI::VuskGraphic;
using UI::VuskShape;

}  // namespace Vusk::QA
