// The sounds that the game synthesises for itself.
#pragma once

#include "platform/services/audio.hpp"

namespace Vusk::UI {

/// The rising triad of a victory, or the single note of a tap.
Sound Tone(bool win);
/// The four quick notes of the home screen's play button.
Sound StartJingle();

}  // namespace Vusk::UI
