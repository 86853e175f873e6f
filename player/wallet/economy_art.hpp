// The pictures of the two things that a wallet holds.
#pragma once

#include <string>

#include "platform/scene/ref.hpp"

namespace Vusk::UI {

class Factory;

inline constexpr const char* CoinArt = "Coin-v1";
inline constexpr const char* HintArt = "Hint-v1";

/// A picture that keeps its size among the children of a row.
Ref<Node> RowIcon(const Factory& ui, const Ref<Node>& row, std::string name, const char* art, float side);

}  // namespace Vusk::UI
