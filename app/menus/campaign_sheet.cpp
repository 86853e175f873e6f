/*
 * Builds the campaign sheet one page at a time: the tiles of that page's levels, then the buttons
 * to the pages on either side. Without a given page, the player's frontier decides which one
 * opens. Each page button opens the whole sheet again with its own target, so no current page is
 * kept here.
 */
#include "app/menus/campaign_sheet.hpp"

#include "app/menus/level_tile.hpp"
#include "app/screen_kit.hpp"
#include "app/shell/navigator.hpp"

namespace Vusk::UI {
namespace {

constexpr int LevelsPerPage = 5 * TilesPerRow;

}  // namespace

void CampaignSheet::OpenCampaign() {
  // Taking 1 off keeps a page's last level on that page: with 25 levels per page, frontier 25
  // gives page 0 and 26 gives page 1.
  OpenCampaignPage(std::max(0, (app.progress.CampaignFrontier() - 1) / LevelsPerPage));
}

void CampaignSheet::OpenCampaignPage(int page) {
  const Ref<Node> content = sheets.Open("campaign", "ПО ОДНОМУ ХОРОШЕМУ ХОДУ", "Твой путь");
  ui.Label(content, "Звёзды показывают лучший результат. Выбирай открытый уровень, чтобы улучшить решение.", 14,
           palette.muted);
  BuildTiles(content, page);
  BuildPageButtons(content, page);
  sheets.FitOverlay();
}

void CampaignSheet::BuildTiles(const Ref<Node>& content, int page) {
  const std::vector<Core::Level>& campaign = app.catalog.Campaign();
  for (int first = page * LevelsPerPage; first < (page + 1) * LevelsPerPage; first += TilesPerRow) {
    const Ref<Node> row = BuildTileRow(app, content, "CampaignRow");
    // The bound by the campaign's size lets a short last page stop midway; its remaining rows are
    // built but stay empty.
    for (int index = first; index < std::min(first + TilesPerRow, Count(campaign)); ++index) {
      const Core::Level& level = campaign[index];
      const auto load = [this, id = level.id] { app.Navigation().LoadCampaign(id); };
      BuildLevelTile(app, row, level, level.id, load, app.progress.CanOpen(level), app.progress.Best(level.id));
    }
  }
}

void CampaignSheet::BuildPageButtons(const Ref<Node>& content, int page) {
  const Ref<Node> row = ui.Row(content, "Pages", 44, 7);
  const auto addButton = [&](const char* title, int target, bool reachable) {
    const auto button =
        ui.TextButton(row, title, [this, target] { OpenCampaignPage(target); }, palette.textColor, palette.surface);
    button->SetInteractable(reachable);
    Flex(button);
  };
  addButton("Раньше", page - 1, page > 0);
  // The frontier sets the limit, not the catalogue: from page 0, frontier 26 enables the button
  // and 25 does not.
  addButton("Дальше", page + 1, (page + 1) * LevelsPerPage < app.progress.CampaignFrontier());
}

}  // namespace Vusk::UI
