#include "app/menus/campaign_sheet.hpp"

namespace Vusk::UI {

void CampaignSheet::OpenCampaign() {
  // TODO
}

}  // namespace Vusk::UI
