// The clock texts, the two colours and the rules that races, their lobby, cups and the storm share.
#pragma once

#include <cstdint>
#include <string>

#include "ui/colors.hpp"

namespace Vusk::UI {

inline constexpr Color RaceSelfColor = Hex("77dbc7");
inline constexpr Color RaceOpponentColor = Hex("f39586");

inline constexpr const char* RaceRulesText =
    "12 полей: 1–3 ориентир 1 ход, 4–6 — 2, 7–9 — 3, 10–12 — 4. Можно решить за больше ходов. После двух финишей "
    "побеждает меньшая сумма ходов; при равенстве — меньшее время. Отмена и подсказки недоступны. Начать текущее поле "
    "заново стоит +1 ход, предыдущие ходы остаются. Лимит — 10 минут. Если успел финишировать только один, он "
    "побеждает; если никто — ничья.";

/// How two finished races are compared.
inline constexpr const char* RaceComparisonText = "После двух финишей сравниваем сумму ходов, при равенстве — время.";

/// Rounded up, and never below 0.
constexpr std::int64_t WholeSecondsLeft(std::int64_t milliseconds) {
  return milliseconds > 0 ? (milliseconds - 1) / 1000 + 1 : 0;
}

/// "m:ss", rounded up to the whole second.
std::string RaceCountdown(std::int64_t milliseconds);
/// "m:ss.t", rounded down to the tenth.
std::string RaceTime(std::int64_t milliseconds);

}  // namespace Vusk::UI
