// A number before a noun, in the Russian form that agrees with it.
#pragma once

#include <string>
#include <string_view>

namespace Vusk {

/// The three forms of a noun after a number: "звезда" (1, 21), "звезды" (2–4, 22–24), "звёзд" (0, 5–20, 25). The
/// forms may carry an adjective ("серверная медаль") or stand in another case ("монету" after "за").
struct NounForms {
  std::string_view one;
  std::string_view few;
  std::string_view many;
};

/// The form that agrees with the number; negative numbers agree by their absolute value.
std::string_view AgreeingForm(long long count, NounForms forms);
/// "1 звезда", "3 звезды", "71 звезда".
std::string Counted(long long count, NounForms forms);

/// The nouns that the game counts most often.
namespace Nouns {
inline constexpr NounForms Coins{"монета", "монеты", "монет"};
inline constexpr NounForms Hints{"подсказка", "подсказки", "подсказок"};
/// After "от": "от 1 монеты", "от 500 монет".
inline constexpr NounForms CoinsGenitive{"монеты", "монет", "монет"};
inline constexpr NounForms HintsGenitive{"подсказки", "подсказок", "подсказок"};
/// After "за" or "добавить": "за 1 монету", "за 3 монеты".
inline constexpr NounForms CoinsAccusative{"монету", "монеты", "монет"};
/// After "после": "после 1 проверенного уровня", "после 5 проверенных уровней".
inline constexpr NounForms VerifiedLevelsGenitive{"проверенного уровня", "проверенных уровней", "проверенных уровней"};
inline constexpr NounForms Stars{"звезда", "звезды", "звёзд"};
inline constexpr NounForms Puzzles{"задача", "задачи", "задач"};
inline constexpr NounForms Levels{"уровень", "уровня", "уровней"};
inline constexpr NounForms Moves{"ход", "хода", "ходов"};
inline constexpr NounForms Wins{"победа", "победы", "побед"};
inline constexpr NounForms Games{"игра", "игры", "игр"};
inline constexpr NounForms Trophies{"чаша", "чаши", "чаш"};
inline constexpr NounForms Points{"очко", "очка", "очков"};
}  // namespace Nouns

}  // namespace Vusk
