// What a board is drawn with: the chip shapes of the workshop, and the special cells.
#include <fmt/format.h>

#include "app/board/board_view.hpp"
#include "base/text.hpp"
#include "core/economy/local_economy.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/wallet/player_wallet.hpp"
#include "self-checks/interface/kit/suite_kit.hpp"
#include "self-checks/interface/preparation/stages.hpp"

namespace Vusk::QA::PreparationValidation {
namespace {

using Core::LocalEconomy;

// What is expected of one shape: the catalogue sells id at price, and a chip wearing it has the
// geometry in drawn.
struct ChipShape {
  const char* id;
  int price;
  VuskShape drawn;
};

// Prices are restated here and not read from the catalogue, so a changed price fails
// CheckShapePurchase until its row is changed too. The names need not match: shape_squircle is
// drawn as ChipCrystal.
constexpr ChipShape ChipShapes[] = {
    {"shape_notched", 500, VuskShape::ChipNotched},   {"shape_hex", 900, VuskShape::ChipHex},
    {"shape_pebble", 1400, VuskShape::ChipPebble},    {"shape_bloom", 1900, VuskShape::ChipBloom},
    {"shape_squircle", 2500, VuskShape::ChipCrystal},
};

// A kind of cell, the test that finds a level containing it, the name of its graphic on the board
// and the geometry that graphic must have.
struct SpecialCell {
  bool (*occursIn)(const Core::Level&);
  const char* art;
  VuskShape drawn;
};

// The lambdas capture nothing, so each converts to the plain function pointer that occursIn holds,
// and the table can be constexpr.
constexpr SpecialCell SpecialCells[] = {
    {[](const Core::Level& level) { return !level.walls.empty(); }, "Stone", VuskShape::Stone},
    {[](const Core::Level& level) { return !level.ice.empty(); }, "IcePlate", VuskShape::IceTile},
    {[](const Core::Level& level) { return std::ranges::any_of(level.chips, &Core::Chip::locked); }, "ChipChain",
     VuskShape::Chain},
};

Routine PressCosmetic(const VuskApp& app, std::string id, std::string prefix) {
  Require(TryPressCosmetic(app, id, prefix), "missing cosmetic action: " + id + " " + prefix);
  co_await NextFrame();
}

/// Whether the board has parts of that name, and the rule holds for each of them.
bool HoldsForEach(const VuskApp& app, std::string_view name, const std::function<bool(const Ref<VuskGraphic>&)>& rule) {
  const std::vector<Ref<VuskGraphic>> parts = AllNamed<VuskGraphic>(app.Board().BoardRect(), name);
  // all_of is true of an empty list, so without the first test a board that draws no such part
  // would pass.
  return !parts.empty() && std::ranges::all_of(parts, rule);
}

// Has to run before CheckShapePurchase for the same shape, because it demands that the shape is
// still unowned after the preview. The parameters are values, so they stay valid in the routine's
// own frame while it is suspended.
Routine CheckShapePreview(VuskApp& app, std::string destination, ChipShape shape) {
  const std::string id = shape.id;
  const int coins = Balance(app).coins;
  app.Shop().OpenShop();
  co_await NextFrame();
  co_await Press(app, "Формы");
  CheckShopCategoryLabels(app);
  Require(AllNamed<Button>(app.sheets.Content(), "ShopCategory ", Match::Prefix).size() == 4,
          "workshop must have four distinct categories");

  co_await PressCosmetic(app, id, "Посмотреть");
  co_await Seconds(0.15);
  const Ref<VuskGraphic> face = FirstNamed<VuskGraphic>(app.sheets.Content(), "Face");
  Require(face && face->Shape() == shape.drawn && face->IsShaded() && Balance(app).coins == coins && !Owns(app, id),
          "shape preview altered resources or has wrong geometry: " + id);
  co_await Capture(app, destination, "v012-" + id + "-preview.png");
  co_await Press(app, "Вернуться в мастерскую");
}

// Buying must stop a guest at the account gate, so equipping cannot be reached by paying.
// Ownership is therefore written into the save by hand, and the shape is then put on through the
// shop's own button.
Routine CheckShapePurchase(VuskApp& app, ChipShape shape, int coins) {
  const std::string id = shape.id;
  co_await PressCosmetic(app, id, "Купить");
  Require(MetAccountGate(app, id, coins), "guest shape purchase bypassed account gate: " + id);
  // The list is kept in a local because item points into it. Searching a temporary would leave the
  // pointer dangling.
  const std::vector<Core::CosmeticItem> catalog = LocalEconomy::Catalog();
  const Core::CosmeticItem* item = FindBy(catalog, &Core::CosmeticItem::id, id);
  Require(item != nullptr && item->price == shape.price, "shape catalogue price changed: " + id);

  // Adding the id costs nothing, which is why the wallet must still hold the same coins after
  // equipping. The shop is opened again so that its card can offer to equip the shape.
  app.progress.Data().economy.owned.push_back(id);
  app.Shop().OpenShop();
  co_await NextFrame();
  co_await PressCosmetic(app, id, "Надеть");
  const UI::PlayerWallet& wallet = app.Wallet();
  // CheckShapes equipped chip_pulse and ring_volcano beforehand. Finding both still in place shows
  // that a shape has a slot of its own and pushes out neither material nor ring.
  Require(wallet.EquippedChipShape() == id && wallet.EquippedChipCosmetic() == "chip_pulse" &&
              wallet.EquippedRingCosmetic() == "ring_volcano" && wallet.WalletCoins() == coins,
          "legacy shape equip replaced material/ring or charged: " + id);
}

Routine CheckShapeInPlay(VuskApp& app, std::string destination, ChipShape shape) {
  const std::string id = shape.id;
  app.sheets.CloseOverlay();
  app.Navigation().PlayCurrentLevel();
  co_await NextFrame();
  Require(HoldsForEach(app, "Face", [&](const auto& face) { return face->Shape() == shape.drawn; }),
          "chosen shape absent from gameplay: " + id);
  Require(HoldsForEach(app, "Impulse", [](const auto& sign) { return ImpulseReads(sign->GetNode().Width()); }),
          "shape made impulse unreadable");
  co_await Capture(app, destination, "v012-" + id + "-gameplay.png");

  // One frame after the setting is turned on, the first chip must be back at its resting scale. It
  // is turned off again for the next shape; if the check throws first, the suite's restoration
  // puts the whole save back.
  app.progress.Data().reducedMotion = true;
  co_await NextFrame();
  const Ref<Node> chip = app.Board().BoardRect()->Find("Chip 0");
  Require(chip && RestsAt(chip->Scale()), "reduced motion retained shape pulse");
  app.progress.Data().reducedMotion = false;
}

// Campaign levels come first, and expeditions are searched only when no campaign level has the
// cell. Require throws when neither does, so the pointer is not null when it is dereferenced.
const Core::Level& FirstLevelWith(const Core::ContentCatalog& catalog, const SpecialCell& cell) {
  const Core::Level* level = FindIf(catalog.Campaign(), cell.occursIn);
  if (level == nullptr) {
    level = FindIf(catalog.Expeditions(), cell.occursIn);
  }
  Require(level != nullptr, fmt::format("no level has special terrain: {}", cell.art));
  return *level;
}

}  // namespace

Routine CheckShapes(VuskApp& app, std::string destination) {
  // Material and ring are put on once, before the loop, because each purchase check expects to
  // find exactly these two still equipped.
  for (const char* id : {"chip_pulse", "ring_volcano"}) {
    app.progress.Data().economy.owned.emplace_back(id);
    LocalEconomy::Equip(app.progress.Data().economy, id);
  }
  for (const ChipShape& shape : ChipShapes) {
    // Read anew for each shape and before its preview, so the purchase check also notices coins
    // lost during the preview.
    const int coins = Balance(app).coins;
    co_await CheckShapePreview(app, destination, shape);
    co_await CheckShapePurchase(app, shape, coins);
    co_await CheckShapeInPlay(app, destination, shape);
  }
}

Routine CheckSpecialCells(VuskApp& app, std::string destination) {
  // The notched shape is in the owned list because CheckShapes put it there, and the suite runs
  // that stage first.
  for (const char* id : {"chip_classic", "shape_notched"}) {
    LocalEconomy::Equip(app.progress.Data().economy, id);
  }
  for (const SpecialCell& cell : SpecialCells) {
    app.Navigation().LoadLevel(FirstLevelWith(app.catalog, cell));
    co_await NextFrame();
    const Ref<Node> board = app.Board().BoardRect();
    Require(std::ranges::any_of(AllNamed<VuskGraphic>(board, cell.art),
                                [&](const auto& art) { return art->Shape() == cell.drawn; }),
            fmt::format("special terrain not rendered: {}", cell.art));
    // Works as an implication: stone and ice pass on the first half, and only the chain row goes
    // on to demand that an impulse sign is still on the board.
    Require(cell.drawn != VuskShape::Chain || FirstNamed<VuskGraphic>(board, "Impulse"), "chain hid impulse");
    // The name of the art becomes the name of the picture, so IcePlate gives
    // v012-special-iceplate.png.
    co_await Capture(app, destination, fmt::format("v012-special-{}.png", ToLower(cell.art)));
  }
}

}  // namespace Vusk::QA::PreparationValidation
