#include "player/shop/shop_sheet.hpp"

namespace Vusk::UI {

void ShopSheet::OpenShop() {
  // TODO
}

}  // namespace Vusk::UI
