/*
 * Builds one scrollable showcase page out of the platform's widgets. BuildGallery sets the default
 * font, makes a page with a vertical layout and passes it to the sample builders, whose order of
 * calls is the order on the page. The small Add helpers return the new node or label, so a builder
 * can go on adjusting it. The list comes last and takes the height that the other samples leave.
 */
#include "tests/gallery/gallery.hpp"

#include <fmt/format.h>

#include "platform/host/host.hpp"
#include "platform/widgets/widgets.hpp"

namespace Vusk::Testing {
namespace {

constexpr Color Paper = Color::Rgb(0x0F1E27);
constexpr Color Surface = Color::Rgb(0x223844);
constexpr Color Ink = Color::Rgb(0xF2EFE6);
constexpr Color Accent = Color::Rgb(0xEFBC78);

// A five-pointed star as a fan round its centre, with even points at half the width and odd ones
// at 0.22 of it: 45 and 19.8 for a width of 90. The outline is indexed from 1, which relies on the
// centre being vertex 0 and so on an empty mesh. The remainder closes the fan, as the last
// triangle is 0, 10, 1.
class Star final : public MeshGraphic {
  void PopulateMesh(Mesh& mesh, const Rect& rect) override {
    constexpr int Points = 10;
    const int centre = mesh.AddVertex(rect.Centre(), GetColor());
    for (int i = 0; i < Points; ++i) {
      const float reach = rect.width * (i % 2 == 0 ? 0.5F : 0.22F);
      mesh.AddVertex(rect.Centre() + Vec2::FromAngle(Tau * static_cast<float>(i) / Points) * reach, GetColor());
      mesh.AddTriangle(centre, 1 + i, 1 + (i + 1) % Points);
    }
  }
};

// The anchors span the whole parent, so the offsets act as margins: an inset of 6 leaves 6 units
// free on every side, and 0 covers the parent exactly.
Ref<Node> AddStretched(const Ref<Node>& parent, std::string name, float inset = 0) {
  return parent->AddChild(std::move(name))->SetAnchors({0, 0}, {1, 1}).SetOffsets({inset, inset}, {-inset, -inset});
}

Ref<Node> AddCard(const Ref<Node>& parent, std::string name, float height) {
  const Ref<Node> card = parent->AddChild(std::move(name));
  card->Add<LayoutElement>()->SetHeight(height);
  card->Add<Image>(Surface);
  return card;
}

Ref<TextLabel> AddLine(const Ref<Node>& parent, std::string text, int size) {
  return parent->AddChild("Text")->Add<TextLabel>(std::move(text), size, Ink);
}

// Returns the label so that callers can override the left alignment, as the best-fit samples do.
Ref<TextLabel> AddCaption(const Ref<Node>& card, std::string text, int size) {
  return AddStretched(card, "Text", 6)->Add<TextLabel>(std::move(text), size, Ink)->SetAlign(Align::MiddleLeft);
}

void AddTextSamples(const Ref<Node>& page) {
  AddLine(page, "Все фишки дома!", 24)->SetBold();
  AddLine(page, "Съешь же ещё этих мягких французских булок да выпей чаю. Wrapped at spaces, AVATAR 0123456789.", 14);
  AddLine(page, "Мелкий текст: <color=#EFBC78>цветной</color> и обычный", 10)->SetRichText();
  AddLine(page, "✓ ♥ ★ ✦ ◆ ↗ ≈ − × · …", 18);
  AddLine(page, "Контур ✓ ♥ ★ ✦ ◆ ↗", 18)->SetBold().SetOutline(Color::Rgb(0xB5482F), {1, -1});
}

void AddBestFitSamples(const Ref<Node>& page) {
  const Ref<Node> row = page->AddChild("BestFit");
  row->Add<HorizontalLayout>()->SetSpacing(8).SetExpandHeight(false);
  // The same limits of 8 to 24 apply to texts of growing length in cards of equal height.
  for (const char* text : {"Ход", "Подсказка", "Подобранный размер в две строки"}) {
    AddCaption(AddCard(row, "Fit", 48), text, 24)->SetBestFit(8, 24).SetAlign(Align::MiddleCentre);
  }
}

void AddPictures(const Ref<Node>& page, const TexturePtr& picture) {
  const Ref<Node> card = AddCard(page, "Pictures", 96);
  // The caption is added before the star, whose alpha of 0.55 lets the words show through.
  AddCaption(card, "Под звездой", 16);
  card->AddChild("Star")->SetPosition({-90, 0}).SetSize({90, 90}).SetRotation(12).Add<Star>()->SetColor(
      Accent.WithAlpha(0.55F));
  AddLine(card, "Наклон", 16)->SetAlign(Align::MiddleCentre).GetNode().SetRotation(20);
  card->AddChild("Whole")->SetPosition({70, 0}).SetSize({56, 56}).Add<RawImage>(picture);
  // The UV rectangle starts halfway up and is half as tall. Together with a height of 28 instead
  // of 56, this keeps the scale of the whole picture beside it.
  card->AddChild("TopHalf")->SetPosition({132, 0}).SetSize({56, 28}).Add<RawImage>(picture)->SetUv({0, 0.5, 1, 0.5});
}

void AddField(const Ref<Node>& page) {
  const Ref<Node> card = AddCard(page, "Input", 46);
  // Both labels fill the same area of the card: the field gets one for what is typed and a paler
  // one for the prompt.
  const Ref<TextLabel> text = AddCaption(card, "", 16);
  const Ref<TextLabel> placeholder = AddCaption(card, "Напиши что-нибудь", 16)->SetColor(Ink.WithAlpha(0.4F));
  card->Add<InputField>(text, placeholder)->caret = {.color = Accent, .width = 2, .selection = Accent.WithAlpha(0.35F)};
}

void AddList(const Ref<Node>& page) {
  const Ref<TextLabel> status = AddLine(page, "Список прокручивается", 12);
  const Ref<Node> viewport = page->AddChild("Viewport");
  viewport->Add<LayoutElement>()->SetFlexibleHeight(1);
  viewport->Add<RectMask>();
  viewport->Add<Image>(Color::Black)->SetRaycastTarget();
  const Ref<Node> content = viewport->AddChild("Content");
  // Anchored and pivoted at the viewport's top edge, the content grows downwards when the fitter
  // sets its height.
  content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5, 1}).SetOffsets({}, {});
  content->Add<VerticalLayout>()->SetPadding(4).SetSpacing(4);
  content->Add<ContentFitter>(Axis::Vertical);
  // The rows come to 150 × 40 plus 149 gaps of 4, about 6600 units, so the list far exceeds a
  // canvas 800 units high.
  for (int number = 1; number <= 150; ++number) {
    const Ref<Node> row = AddCard(content, "Row", 40);
    // The capture is by value because the handler runs after this function has returned, when
    // `status` and `number` are gone.
    row->Add<Button>([=] { status->SetText(fmt::format("Нажата строка {}", number)); });
    AddCaption(row, fmt::format("Строка списка {}", number), 14);
  }
  viewport->Add<ScrollView>(viewport, content);
  // Starts the list 25 units up. The first row lies from 4 to 44 below the content's top, so the
  // mask has a row to cut through.
  content->SetPosition({0, 25});
}

}  // namespace

void BuildGallery(Host& host) {
  Scene& scene = host.GetScene();
  // Set before the labels are built, as none of them names a font of its own.
  scene.defaultFont = host.resources.LoadFont("Fonts/NunitoSans-Regular");
  const Ref<Node> page = AddStretched(scene.Root()->AddChild("Gallery")->Add<Canvas>(Vec2(360, 800)), "Page");
  page->Add<Image>(Paper);
  page->Add<VerticalLayout>()->SetPadding(16).SetSpacing(8).SetExpandHeight(false);
  AddTextSamples(page);
  AddBestFitSamples(page);
  AddPictures(page, host.resources.LoadTexture("Art/Coin-v1"));
  AddField(page);
  AddList(page);
}

}  // namespace Vusk::Testing
