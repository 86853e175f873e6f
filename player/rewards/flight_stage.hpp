// What all flights of rewards share: a layer above everything, and the balances that they land on. Points are in the
// safe area's space, which is also a layer's.
#pragma once

#include <string>

#include "platform/scene/geometry.hpp"
#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class VuskApp;

/// Covers the safe area, and takes no input.
Ref<Node> FlightLayer(const VuskApp& app, std::string name);
/// Hidden until its turn to fly.
Ref<Node> FlyingIcon(const VuskApp& app, const Ref<Node>& layer, std::string name, const char* art, float side,
                     Vec2 start);

/// The centre of the node, or the fallback when it is not on show.
Vec2 FlightPoint(const VuskApp& app, const Ref<Node>& node, Vec2 fallback);
/// The coin and the hint icon of the screen on show.
Vec2 CoinTarget(const VuskApp& app);
Vec2 HintTarget(const VuskApp& app);

}  // namespace Vusk::UI
