/*
 * Builds leaderboard banners in two looks: winged, with a texture for each metal, and
 * constellation, with strips cut from one shared texture. The rank picks a row of Metals, which
 * gives the colour and the crop. Text is placed by anchors over the art, and its fitting width is
 * computed from those anchors. Banners stack in the order of the Add calls, whatever their ranks.
 */
#include "player/social/podium.hpp"

#include <array>

#include <fmt/format.h>

#include "base/text.hpp"
#include "platform/services/resources.hpp"
#include "ui/text/name_line.hpp"
#include "ui/toolkit.hpp"

namespace Vusk::UI {
namespace {

struct Metal {
  const char* name;
  Color color;
  /// The part of its winged banner's texture that is not empty.
  Rect wingsCrop;
  /// Where its strip begins in the texture of the constellations.
  float constellationY;
};

// Must stay in order of rank, as the index is rank - 1.
constexpr std::array<Metal, PodiumPlaces> Metals{{
    {"gold", Hex("f0cd83"), {0.0138121545F, 0.11878453F, 0.9811234F, 0.7969613F}, 0.6484375F},
    {"silver", Hex("d1dce6"), {0.013671875F, 0.15234375F, 0.97558594F, 0.72265625F}, 0.3359375F},
    {"bronze", Hex("d79b77"), {0.021639042F, 0.14502762F, 0.96731126F, 0.72790056F}, 0.028320313F},
}};

constexpr int NameSize = 16;
// Stands in for the proportions of a texture that did not load: a banner 300 wide is then 100
// high.
constexpr float MissingWingsAspect = 3;
// The float literal matters: in whole numbers this would be 4, not 4.65. A width of 372 gives a
// height of 80.
constexpr float ConstellationAspect = 1488.0F / 320;

/// From fractions of the whole texture to fractions of the crop that is shown.
Vec2 InCrop(Vec2 artworkPoint, const Rect& crop) {
  // The gold banner's number at {0.175, 0.45} of the texture lands at about {0.164, 0.416} of its
  // crop. Without this the text would drift off the art whenever a crop changes.
  return {(artworkPoint.x - crop.x) / crop.width, (artworkPoint.y - crop.y) / crop.height};
}

Ref<Node> Artwork(const Factory& ui, const Ref<Node>& parent, std::string name, TexturePtr texture, const Rect& crop) {
  // The node is made even without a texture, as the text needs it for a parent.
  Ref<Node> artwork = Stretch(ui.Rect(parent, std::move(name)));
  if (texture) {
    artwork->Add<RawImage>(std::move(texture))->SetUv(crop);
  }
  return artwork;
}

float WidthOf(const Ref<Node>& frame, float bannerWidth) {
  // Holds for frames made by TextFrame, whose offsets are zero. Anchors from 0.28 to 0.74 on a
  // banner 300 wide leave 138 for the name, known without waiting for layout.
  return (frame->AnchorMax().x - frame->AnchorMin().x) * bannerWidth;
}

Ref<Node> TextFrame(const Factory& ui, const Ref<Node>& parent, std::string name, Vec2 min, Vec2 max) {
  return ui.Rect(parent, std::move(name))->SetAnchors(min, max).SetOffsets({}, {});
}

/// A banner has room for one line: a long name loses its end rather than take itself or the suffix out of sight. The
/// label still wraps, so that a line too wide at one size is set smaller rather than run out of the banner.
TextLabel& FitName(TextLabel& label, const std::string& prefix, const PodiumPlace& place, int smallest, float room) {
  const NameLine line{.before = prefix, .name = place.name, .after = place.you ? YouSuffix : ""};
  return FitNameLine(label.SetBold(), line, smallest, room).SetWrap(true).SetTruncate();
}

TextLabel& ScoreLabel(const Factory& ui, const Ref<Node>& frame, const std::string& score, const Metal& metal,
                      int smallestSize) {
  return ui.Label(frame, score, 11, metal.color)->SetBestFit(smallestSize, 11).SetTruncate();
}

}  // namespace

// The factory is kept by reference and has to outlive the podium.
Podium::Podium(const Factory& factory, Ref<Node> sheetContent, float bannerWidth)
    : ui(factory), content(std::move(sheetContent)), width(bannerWidth) {}

void Podium::AddWinged(const PodiumPlace& place) {
  // A rank outside 1 to 3 throws std::out_of_range here, before a node is added.
  const Metal& metal = Metals.at(place.rank - 1);
  const Rect& crop = metal.wingsCrop;
  const TexturePtr texture = ui.resources.LoadTexture(fmt::format("Art/RankWings-{}", metal.name));
  // The proportions of the visible part: a texture of aspect 2 with the gold crop gives 2 × 0.981
  // / 0.797, about 2.46.
  const float aspect = texture ? texture->Aspect() * crop.width / crop.height : MissingWingsAspect;

  const Ref<Node> row = Height(ui.Rect(PodiumParent(), fmt::format("Rank {}", place.rank)), width / aspect);
  const Ref<Node> wings = Artwork(ui, Stretch(ui.Rect(row, "PodiumRow")), "RankWings", texture, crop);
  if (texture) {
    wings->Add<AspectFitter>(aspect);
  }
  const Ref<TextLabel> number = ui.Label(wings, std::to_string(place.rank), 23, metal.color);
  Pin(number->SetBold().SetAlign(Align::MiddleCentre), InCrop({0.175, 0.45}, crop), {28, 32});

  const Ref<Node> frame = TextFrame(ui, wings, "PodiumText", InCrop({0.43, 0.22}, crop), InCrop({0.89, 0.65}, crop));
  // Created empty, since FitName supplies the text along with its size.
  const Ref<TextLabel> name = ui.Label(frame, "", NameSize, ui.palette.textColor);
  TopLabel(FitName(*name, "", place, 11, WidthOf(frame, width)), 0, 22).SetName("PodiumName");
  TopLabel(ScoreLabel(ui, frame, place.score, metal, 9), 23, 20).SetName("PodiumScore");
}

void Podium::AddConstellation(const PodiumPlace& place) {
  const Metal& metal = Metals.at(place.rank - 1);
  const Ref<Node> card = ui.Rect(PodiumParent(), fmt::format("ConstellationRank {}", place.rank));
  Height(card, width / ConstellationAspect);
  Artwork(ui, card, "RankConstellation", ui.resources.LoadTexture("Art/RankConstellation-v018"),
          {0.015625F, metal.constellationY, 0.96875F, 0.3125F});

  const Ref<Node> frame = TextFrame(ui, card, "ConstellationText", {0.28, 0.21}, {0.74, 0.78});
  // The player's own name gets a colour of its own here; on a winged banner the suffix alone marks
  // it.
  const Ref<TextLabel> name = ui.Label(frame, "", NameSize, place.you ? ui.palette.goalColor : ui.palette.textColor);
  // This look has no separate number, so the rank goes before the name and takes part in the
  // fitting.
  TopLabel(FitName(*name, fmt::format("{}. ", place.rank), place, 10, WidthOf(frame, width)), 0, 23);
  TopLabel(ScoreLabel(ui, frame, place.score, metal, 9), 24, 20).SetName("ConstellationScore");
}

Ref<Node> Podium::PodiumParent() {
  // Made on first use, so a podium without places adds nothing, and the group's position in the
  // content is settled by the first banner.
  if (!group) {
    group = ui.Rect(content, "PodiumRanks");
    group->Add<VerticalLayout>()->SetSpacing(2).SetExpandHeight(false);
  }
  return group;
}

}  // namespace Vusk::UI
