// The picture behind the player's own fight, shaded so that the texts over it can be read.
#pragma once

namespace Vusk::UI {

class VuskApp;

/// Adds it to the shell, over the whole canvas and behind everything else.
void BuildCupBackdrop(const VuskApp& app);

}  // namespace Vusk::UI
