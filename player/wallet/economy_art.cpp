/*
 * Creates an icon through the factory and holds its layout width and height to the same side.
 */
#include "player/wallet/economy_art.hpp"

#include "ui/toolkit.hpp"

namespace Vusk::UI {

Ref<Node> RowIcon(const Factory& ui, const Ref<Node>& row, std::string name, const char* art, float side) {
  return Element(ui.EconomyIcon(row, std::move(name), art, side)).SetWidth(side).SetHeight(side);
}

}  // namespace Vusk::UI
