/*
 * Builds the settings sheet with its switches, store section, links and chip skins, and the help
 * sheet. Switches and skins follow one pattern: write the choice into the progress data, save it,
 * apply or demonstrate it, then rebuild the sheet. The rebuild matters because captions and badges
 * are worked out only while the sheet is built. Skins that are still locked change nothing and
 * merely explain how to get them.
 */
#include "app/menus/settings_sheet.hpp"

#include "account/account_client.hpp"
#include "app/board/board_view.hpp"
#include "app/board/chip_art.hpp"
#include "app/feedback/game_sounds.hpp"
#include "app/feedback/haptic_feedback.hpp"
#include "app/game_version.hpp"
#include "app/screen_kit.hpp"
#include "app/store/store_update_check.hpp"
#include "player/shop/shop_sheet.hpp"
#include "player/wallet/gift_sheet.hpp"
#include "player/wallet/player_wallet.hpp"

namespace Vusk::UI {
namespace {

constexpr std::size_t SkinsPerRow = 3;

// Each entry becomes a label of its own, in this order. The parentheses mark adjacent literals
// that join into a single paragraph, so a comma between them would split it in two.
constexpr const char* HelpParagraphs[] = {
    "Нажатая фишка остаётся на месте. Ближайшие соседи по строке и столбцу отъезжают на клетку.",
    "Цель — поставить все фишки в кольца и снять цепи. Символы фишек и гнёзд должны совпасть.",
    "Камень перекрывает движение и импульс. На льду фишка скользит до обычной клетки или препятствия.",
    "Первый импульс снимает цепь, второй двигает фишку. Фишка с минусом притягивает соседей.",
    ("Подсказки расходуются из кошелька. Забирай награду за вход вручную раз в день: от одной до семи подсказок по "
     "кругу. Пропущенные дни не сбрасывают шаг. Подсказки в дуэлях и кооперативе недоступны."),
    ("Практика доступна без сети. Войди в аккаунт для облачных рекордов и медалей. Сервер проверяет ходы; рейтинг "
     "меняется только в рейтинговых дуэлях."),
};

std::string OnOrOff(bool on) {
  return on ? "включён" : "выключен";
}

}  // namespace

void SettingsSheet::OpenSettings() {
  const Ref<Node> content = sheets.Open(Kind, "НАСТРОЕНИЕ", "Твоя маленькая пауза");
  ui.Label(content, "Версия игры: " + std::string(GameVersion()), 14, palette.muted, 22)
      ->GetNode()
      .SetName("SettingsGameVersion");
  BuildSwitches(content);
  app.StoreUpdates().BuildStoreUpdateSettings(content);
  ui.Label(content, "Ночная мастерская · единое оформление игры", 14, palette.muted, 24)->SetBestFit(11, 14);
  ui.TextButton(
      content, "Косметическая мастерская", [this] { app.Shop().OpenShop(); }, palette.textColor, palette.goalSoft);
  ui.TextButton(
      content, "Награды за вход", [this] { app.Gift().OpenDailyRewards(); }, palette.textColor, palette.boardColor);
  BuildSkins(content);
  ui.TextButton(content, "Как играть", [this] { OpenHelp(); }, palette.textColor, palette.surface);
  sheets.FitOverlay();
}

void SettingsSheet::ShowChange() {
  // Passes Kind, the same key under which OpenSettings opens the sheet; the two must stay equal
  // for the rebuild to concern this sheet.
  sheets.Rebuild(Kind, [this] { OpenSettings(); });
}

void SettingsSheet::OpenHelp() {
  const Ref<Node> content = sheets.Open("help", "ОДИН ТАП", "И всё двигается");
  for (const char* paragraph : HelpParagraphs) {
    ui.Label(content, paragraph, 15, palette.muted);
  }
  ui.TextButton(content, "Понятно, играем", [this] { sheets.CloseOverlay(); }, palette.surface, palette.textColor);
  sheets.FitOverlay();
}

void SettingsSheet::BuildSwitches(const Ref<Node>& content) {
  // The demonstration comes after the change, so it is heard or felt only when the setting is now on.
  const auto addSwitch = [&](const std::string& title, bool Core::SaveData::* setting, Action demonstrate) {
    const auto flip = [this, setting, demonstrate = std::move(demonstrate)] {
      app.progress.Data().*setting = !(app.progress.Data().*setting);
      app.progress.Save();
      demonstrate();
      ShowChange();
    };
    ui.TextButton(content, title, flip, palette.textColor, palette.boardColor);
  };
  const Core::SaveData& data = app.progress.Data();
  // The caption is a finished string made from the present value, so it would go on showing the
  // old state without the rebuild after a flip.
  addSwitch("Звук: " + OnOrOff(data.sound), &Core::SaveData::sound, [this] { app.Sounds().PlaySound(false); });
  // This flag is worded the other way round: true means reduced animation, not animation switched
  // on. It has nothing to play, hence the empty demonstration.
  addSwitch(std::string("Анимация: ") + (data.reducedMotion ? "сокращённая" : "обычная"),
            &Core::SaveData::reducedMotion, [] {});
  addSwitch("Лёгкий отклик: " + OnOrOff(data.haptics), &Core::SaveData::haptics,
            [this] { app.Haptics().HapticPulse(); });
}

void SettingsSheet::BuildSkins(const Ref<Node>& content) {
  ui.Label(content, "Твои фишки", 14, palette.muted, 22);
  // Fetched once for the whole grid, so all cells are judged by the same set.
  const std::set<std::string> unlocked = app.progress.UnlockedSkins();
  Ref<Node> row;
  for (std::size_t i = 0; i < SkinIds.size(); ++i) {
    // A new row starts at indices 0, 3, 6 and so on. Index 0 always starts one, so the row is set
    // before the first cell needs it.
    if (i % SkinsPerRow == 0) {
      row = ui.Row(content, "Skins", 92, 5);
    }
    const std::string skin(SkinIds[i]);
    BuildSkinCell(row, skin, unlocked.contains(skin));
  }
}

void SettingsSheet::BuildSkinCell(const Ref<Node>& row, const std::string& skin, bool unlocked) {
  const Ref<Node> cell = Flex(ui.Panel(row, skin, palette.boardColor, 9, 3, 0));
  Element(cell).SetPreferredWidth(0);  // Equal columns, however long the names are.
  // Whether a press chooses or explains is fixed when the cell is built, so a skin unlocked later
  // responds only after a rebuild. The name is captured by value because the caller's string lasts
  // for just one pass of its loop.
  const auto press = [this, skin, unlocked] { unlocked ? ChooseSkin(skin) : ExplainLockedSkin(skin); };
  const Ref<Node> button = Height(ui.TextButton(cell, "", press, palette.textColor, Color::Clear), 48);
  // The sample combines this cell's skin with the chip shape the player has equipped, so it
  // previews the two together.
  SampleChip(ui, button, skin, 44, app.Wallet().EquippedChipShape(), Core::CosmeticId::ChipClassic);
  // The lock takes precedence: a skin that is saved as chosen but not unlocked shows the lock and
  // no check mark.
  if (!unlocked) {
    const auto badge = ui.Graphic(button, "SkinLockBadge", VuskShape::Circle, Hex("f4e8c4"), 21, {18, -14});
    ui.Graphic(badge, "SkinLock", VuskShape::Lock, Hex("26343c"), 12);
  } else if (skin == app.progress.Data().skin) {
    const auto badge = ui.Graphic(button, "SelectedSkin", VuskShape::Circle, palette.surface, 16, {15, -13});
    ui.Graphic(badge, "Check", VuskShape::Check, palette.textColor, 10)->SetStroke(1.7F);
  }
  ui.Label(cell, SkinName(skin), 14, palette.muted, 38)->SetAlign(Align::MiddleCentre);
}

void SettingsSheet::ChooseSkin(const std::string& skin) {
  // The skin is stored first, then the palette and the board are refreshed, and the sheet is
  // rebuilt last so that it is drawn with the new choice in place.
  app.progress.Data().skin = skin;
  app.progress.Save();
  app.ApplyPalette();
  app.Board().RenderBoard(false);
  if (app.CloudPlay()) {
    // The choice is already saved locally and is not taken back if the server fails to store it;
    // the callback only shows the message.
    app.Account().SynchronizeAppearance(skin, [this](bool saved, const std::string& message) {
      if (!saved) {
        Toast(message);
      }
    });
  }
  ShowChange();
}

void SettingsSheet::ExplainLockedSkin(const std::string& skin) {
  // Looks for the album whose reward is this skin. A skin that no album gives yields null and gets
  // the general message without a title.
  const Core::ExpeditionGroup* album = FindBy(app.catalog.Groups(), &Core::ExpeditionGroup::reward, skin);
  Toast(album != nullptr ? "Образ откроется за 10 идеальных задач альбома «" + album->title + "»."
                         : "Образ пока закрыт.");
}

}  // namespace Vusk::UI
