// What the shop offers, in display order.
#include "core/economy/local_economy.hpp"

namespace Vusk::Core {

// Builds a new vector on each call, so a caller may reorder or change its copy without touching
// the shop. The rows keep their display order, not a price order: a ring at 1800 comes after a
// chip at 2500.
std::vector<CosmeticItem> LocalEconomy::Catalog() {
  using namespace CosmeticId;
  using namespace CosmeticSlot;
  using namespace Rarity;
  // Each row is filled by position, so its values must follow the field order of CosmeticItem.
  // Title and description are both text, and swapping them would still compile. Chip, ring and
  // shape each have a classic item that costs 0.
  return {
      {ChipClassic, Chip, "Классика", "Спокойные фишки мастерской", "", 0},
      {RingClassic, Ring, "Тихое кольцо", "Классическое свечение гнезда", "", 0},
      {ChipPulse, Chip, "Пульс", "Мягкое дыхание света вокруг фишки", "", 1000},
      {RingVolcano, Ring, "Вулкан", "Всплеск огненных искр при попадании в кольцо", "", 1500},
      {ChipAurora, Chip, "Северное сияние", "Переливы бирюзового и фиолетового света", "", 2500},
      {RingStarlight, Ring, "Звёздный дождь", "Россыпь золотых звёзд над кольцом", "", 1800},
      {ChipSolar, Chip, "Сердце солнца", "Расплавленное ядро и вращающаяся огненная корона", "", 6000},
      {ChipVoid, Chip, "Живая сингулярность", "Тёмное ядро, световые линзы и орбиты звёздной пыли", "", 7500},
      {RingSupernova, Ring, "Сверхновая", "Звезда рождается в кольце: лучи, орбитальные волны и сияющие осколки", "",
       5000},
      {RingStorm, Ring, "Небесная буря", "Разряды молний и бирюзовый вихрь над кольцом", "", 6500},
      {ShapeClassic, Shape, "Круг", "Знакомая круглая керамика. Сочетается с любым образом фишки", Common, 0},
      {ShapeNotched, Shape, "Толчок", "Три плавные выемки — как у фишек на иконке ВУСК", Common, 500},
      {ShapeHex, Shape, "Соты", "Мягкие грани шестиугольника и тонкий керамический кант", Rare, 900},
      {ShapePebble, Shape, "Галька", "Асимметричный гладкий камешек, отполированный водой", Rare, 1400},
      {ShapeBloom, Shape, "Клевер", "Четыре округлых лепестка. Маленький талисман на поле", Epic, 1900},
      {ShapeSquircle, Shape, "Кристалл", "Квадратная керамика с округлыми гранями, повёрнутая ромбом", Epic, 2500},
  };
}

// Larger packs cost less per hint: 60 for one, 250 / 5 = 50 in the pack of five and 450 / 10 = 45
// in the pack of ten.
std::vector<HintPack> LocalEconomy::HintPacks() {
  // The number in an id is only text; the hints field carries the amount, so keep the two in step.
  return {
      {.id = "hint_1", .title = "Один хороший ход", .hints = 1, .price = 60},
      {.id = "hint_5", .title = "Пять подсказок", .hints = 5, .price = 250},
      {.id = "hint_10", .title = "Десять подсказок", .hints = 10, .price = 450},
  };
}

}  // namespace Vusk::Core
