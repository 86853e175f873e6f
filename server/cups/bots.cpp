/*
 * Draws bots for the empty seats and chooses their orders. For an order, Urges turns the temper
 * and the position into weights, DrawType makes a weighted draw among the four types, and BotOrder
 * then adds lane and power. All chance comes from the generator passed in, so the number and order
 * of draws matter: changing them changes what a given seed yields.
 */
#include "server/cups/bots.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/lists.hpp"
#include "core/economy/economy_state.hpp"
#include "core/progress/skins.hpp"
#include "server/cups/cup_rules.hpp"
#include "server/cups/draw.hpp"

namespace Vusk::Server::Cups {
namespace {

namespace OrderType = Networking::CupOrderType;
namespace Cosmetic = Core::CosmeticId;

constexpr std::array Names = {"Бриз",  "Норд",   "Штиль", "Прибой", "Муссон", "Пассат", "Риф",
                              "Фьорд", "Бакен",  "Галс",  "Шквал",  "Туман",  "Кливер", "Лоцман",
                              "Чайка", "Нарвал", "Зюйд",  "Якорь",  "Вымпел", "Секстан"};
// DrawBots uses up a name for each bot, so a whole cup of bots needs this many.
static_assert(Names.size() >= Seats);

// Only the proportions count, and Urges later multiplies the strike weight by the fighter's
// energy.
constexpr Temper Brawler{.strike = 6, .shield = 1, .focus = 2, .move = 1};
constexpr Temper Warden{.strike = 3, .shield = 5, .focus = 3, .move = 1};
constexpr Temper Dancer{.strike = 3, .shield = 1, .focus = 3, .move = 5};
constexpr Temper Hoarder{.strike = 2, .shield = 2, .focus = 7, .move = 2};
constexpr std::array Tempers = {Brawler, Warden, Dancer, Hoarder};

constexpr std::array Shapes = {Cosmetic::ShapeClassic, Cosmetic::ShapeNotched, Cosmetic::ShapeHex,
                               Cosmetic::ShapePebble,  Cosmetic::ShapeBloom,   Cosmetic::ShapeSquircle};

constexpr int FinishingUrge = 4;
constexpr int SurvivalUrge = 2;
// The chance that a strike goes where the foe could dodge to.
constexpr double LeadAStandingFoe = 0.1;
constexpr double LeadAMovingFoe = 0.4;

Networking::PlayerAppearance DrawAppearance(Random& random) {
  const Core::Skin& skin = Pick(Core::Skins, random);
  return {.shape = Pick(Shapes, random),
          .style = Cosmetic::ChipClassic,
          .color = skin.id,
          .colorHex = std::string("#") + skin.hex};
}

// Assumes that all the energy goes into one strike that lands unshielded.
bool CanFell(const Fighter& attacker, const Fighter& defender) {
  return attacker.energy * DamagePerEnergy >= defender.hp;
}

/// The temper bent to the position. An order that could achieve nothing gets no weight, and some order always has one.
Temper Urges(const Temper& temper, const Fighter& fighter, const Fighter& foe) {
  // A foe without energy cannot strike, so shielding and dodging lose their weight; a foe who
  // could fell the fighter doubles both.
  const int caution = foe.energy == 0 ? 0 : CanFell(foe, fighter) ? SurvivalUrge : 1;
  return {.strike = temper.strike * fighter.energy * (CanFell(fighter, foe) ? FinishingUrge : 1),
          .shield = temper.shield * caution,
          .focus = fighter.energy < MaxEnergy ? temper.focus : 0,
          .move = temper.move * caution};
}

std::string DrawType(const Temper& urges, Random& random) {
  // With weights 12, 1, 2 and 1 the roll is from 1 to 16: up to 12 strikes, 13 shields, 14 and 15
  // focus, 16 moves. A zero weight is passed over, since the roll is still above zero there.
  int roll = random.Between(1, urges.strike + urges.shield + urges.focus + urges.move);
  for (const auto& [type, weight] : {std::pair{OrderType::Strike, urges.strike},
                                     {OrderType::Shield, urges.shield},
                                     {OrderType::Focus, urges.focus}}) {
    roll -= weight;
    if (roll <= 0) {
      return type;
    }
  }
  return OrderType::Move;
}

}  // namespace

std::vector<Bot> DrawBots(int count, Random& random) {
  std::vector<std::string> names(Names.begin(), Names.end());
  std::vector<Bot> bots;
  while (Count(bots) < count) {
    bots.push_back(
        {.name = Pick(names, random), .appearance = DrawAppearance(random), .temper = Pick(Tempers, random)});
    std::erase(names, bots.back().name);
  }
  return bots;
}

Order BotOrder(const Temper& temper, const Fighter& fighter, const Fighter& foe, bool foeMoved, Random& random) {
  Order order{.id = fighter.id, .type = DrawType(Urges(temper, fighter, foe), random), .lane = fighter.lane};
  if (order.type == OrderType::Strike) {
    // Power beyond the foe's health plus a full shield would be wasted, so spare energy is kept.
    const int enoughThroughAShield = (foe.hp + ShieldAbsorbMax) / DamagePerEnergy;
    const bool lead = random.Fraction() < (foeMoved ? LeadAMovingFoe : LeadAStandingFoe);
    order.power = std::min(fighter.energy, enoughThroughAShield);
    // Both choices lie within StrikeLanes, so the order is legal without passing through
    // CheckedOrder.
    order.lane = lead ? Pick(MoveLanes(foe), random) : foe.lane;
  } else if (order.type == OrderType::Move) {
    order.lane = Pick(MoveLanes(fighter), random);
  }
  return order;
}

}  // namespace Vusk::Server::Cups
