// The numbers of the cup, as its rules sheet gives them to the player.
#pragma once

namespace Vusk::Server::Cups {

// Holds the constants that the cup's code shares and that UnderTheRules largely passes on to the
// game, so a change here alters both play and what players are told.
inline constexpr int RulesVersion = 3;
inline constexpr int FundsVersion = 2;
inline constexpr int CombatVersion = 3;
inline constexpr int AiVersion = 1;

inline constexpr int Seats = 16;
// Stages count from 0: 16 seats make 8 bouts, then 4, 2 and 1, so the final is stage 3. It must
// change together with Seats.
inline constexpr int FinalStage = 3;
inline constexpr int FirstStageWaitMs = 60'000;
inline constexpr int StageWaitMs = 30'000;

inline constexpr int MinimumFirstBid = 500;
inline constexpr int MinimumTopUp = 1;
inline constexpr int EntryFeeHints = 5;

inline constexpr int MaxRounds = 16;
inline constexpr int RoundMs = 15'000;
inline constexpr int ResolutionMs = 3'000;
inline constexpr int TieBreakMs = 45'000;

inline constexpr int Lanes = 3;
inline constexpr int StartLane = 1;
inline constexpr int MaxHp = 150;
inline constexpr int StartEnergy = 1;
inline constexpr int MaxEnergy = 3;
inline constexpr int DamagePerEnergy = 30;
inline constexpr int FocusEnergy = 1;
inline constexpr int ShieldAbsorbMax = 30;
inline constexpr int ShieldEnergyOnAbsorb = 1;

inline constexpr int ChampionTrophies = 2;
inline constexpr int RunnerUpTrophies = 1;

}  // namespace Vusk::Server::Cups
