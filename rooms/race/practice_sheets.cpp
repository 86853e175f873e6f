// The two sheets that explain a practice race: the one that starts it, and the rules during play.
#include "app/screen_kit.hpp"
#include "rooms/race/practice_race.hpp"
#include "rooms/race/race_style.hpp"

namespace Vusk::UI {
namespace {

// Shared by the entry sheet, its rebuilding after each choice of strength, and the rules.
constexpr const char* RulesSheet = "race-rules";

constexpr struct {
  BotStrength strength;
  const char* title;
} Strengths[] = {{BotStrength::Easy, "Спокойный"}, {BotStrength::Normal, "Обычный"}, {BotStrength::Hard, "Точный"}};

}  // namespace

// Called again by its own option buttons, so what must outlive one opening belongs in a member
// such as practiceBotDifficulty, not in the sheet.
void PracticeRace::OpenPracticeRace() {
  const Ref<Node> content = sheets.Open(RulesSheet, "ПРАКТИКА · БЕЗ РЕЙТИНГА", "Гонка с ботом");
  ui.Label(content, "Точность важнее спешки", 21, palette.accent)->SetBold();
  ui.Label(content, RaceRulesText, 15, palette.textColor);
  ui.Label(content,
           "У тебя и бота одинаковые новые поля. Бот тоже иногда ошибается. Монеты, звёзды и рейтинг здесь не "
           "начисляются.",
           14, palette.muted);

  const Ref<Node> choices = ui.Row(content, "RaceBotDifficulty", 44, 5);
  for (const auto& [strength, title] : Strengths) {
    const auto choose = [this, strength] {
      // The strength is stored before the sheet is opened again, because the new buttons compare
      // themselves with it while they are built. In the other order the old choice would still
      // look selected.
      practiceBotDifficulty = strength;
      OpenPracticeRace();
    };
    // Whether an option looks selected is passed in once, here, so changing the field alone does
    // not move the highlight.
    Flex(ui.OptionButton(choices, title, choose, strength == practiceBotDifficulty));
  }
  ui.TextButton(content, "Начать гонку", [this] { StartPracticeRace(); }, palette.surface, palette.accent);
  sheets.FitOverlay();
}

void PracticeRace::OpenRaceRules() {
  const Ref<Node> content = sheets.Open(RulesSheet, "ТОЧНОСТЬ ВАЖНЕЕ СПЕШКИ", "Правила гонки");
  ui.Label(content, RaceRulesText, 15, palette.textColor);
  sheets.FitOverlay();
}

}  // namespace Vusk::UI
