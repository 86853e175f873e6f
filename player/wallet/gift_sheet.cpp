#include "player/wallet/gift_sheet.hpp"

namespace Vusk::UI {

void GiftSheet::OpenDailyRewards() {
  // TODO
}

}  // namespace Vusk::UI
