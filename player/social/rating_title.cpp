/*
 * Builds a row of a picture and a flexible title that takes the remaining width, naming both nodes
 * from one string: "CupProfileAward" gives the row "CupProfileAwardRow".
 */
#include "player/social/rating_title.hpp"

#include "player/wallet/economy_art.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {

void BuildRatingIconTitle(const Factory& ui, const Ref<Node>& parent, const std::string& title, const char* resource,
                          const std::string& objectName) {
  const Ref<Node> row = ui.Row(parent, objectName + "Row", 42, 8);
  RowIcon(ui, row, objectName, resource, 40);
  Flex(ui.Label(row, title, 18, ui.palette.textColor));
}

}  // namespace Vusk::UI
