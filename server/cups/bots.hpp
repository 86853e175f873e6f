// The bots that fill a cup's empty seats, and how they fight.
#pragma once

#include <string>
#include <vector>

#include "account/wire/appearance.hpp"
#include "base/random.hpp"
#include "server/cups/combat.hpp"

namespace Vusk::Server::Cups {

/// How much a bot likes each order, other things being equal.
struct Temper {
  int strike = 0;
  int shield = 0;
  int focus = 0;
  int move = 0;

  VUSK_FIELDS(strike, shield, focus, move)
};

struct Bot {
  std::string name;
  Networking::PlayerAppearance appearance;
  Temper temper;
};

/// Different bots, no more than a cup has seats.
std::vector<Bot> DrawBots(int count, Random& random);

/// A legal order, chosen from what any player could see: the two fighters and whether the foe moved last round.
Order BotOrder(const Temper& temper, const Fighter& fighter, const Fighter& foe, bool foeMoved, Random& random);

}  // namespace Vusk::Server::Cups
