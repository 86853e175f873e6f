/*
 * Drives a text field through the scene's own events: typed text, key presses and pointer input go
 * in, and the tests read back the field's text, what its label shows, the clipboard and whether
 * the scene still wants text. The fixture builds one focused field and lets it settle, so a test
 * can type or tap at once.
 */
#include "tests/scene/stage.hpp"

namespace Vusk::Testing {
namespace {

// The members are initialised in order, so the node must stand before the two labels placed in it.
// The field needs all three and is made in the constructor's body.
class Fields : public Stage {
 protected:
  Fields() {
    scene.clipboard = {[this] { return clipboard; }, [this](const std::string& text) { clipboard = text; }};
    node->Add<Image>();
    field = node->Add<InputField>(label, placeholder);
    field->Activate();
    Settle();
  }

  void Type(std::string text) { scene.Dispatch(TextInput{std::move(text)}); }
  void Press(Key key, bool shift = false) { scene.Dispatch(KeyPress{key, shift}); }

  std::string clipboard;
  Ref<Node> node = Box(canvas, {0, 0, 120, 40});
  // A digit is 12 wide at this size.
  Ref<TextLabel> label = Box(node, {10, 0, 100, 40})->Add<TextLabel>("", 20);
  Ref<TextLabel> placeholder = Box(node, {10, 0, 100, 40})->Add<TextLabel>("Имя", 20);
  Ref<InputField> field;
};

TEST_F(Fields, EditAtTheCaretAndTheSelection) {
  std::vector<std::string> changes;
  field->OnChange([&](const std::string& text) { changes.push_back(text); });
  // Nothing stands before the caret, so this reports no change, and neither does the Delete at the
  // end of the text below.
  Press(Key::Backspace);
  Type("мир");
  EXPECT_FALSE(placeholder->IsEnabled());
  Press(Key::Delete);
  Press(Key::Left);
  Press(Key::Backspace);
  // The caret stands between "м" and "р" here, so this selects "м"; the cut leaves "р", and
  // pasting at the end gives "рм".
  Press(Key::Home, true);
  Press(Key::Cut);
  Press(Key::End);
  Press(Key::Paste);
  Press(Key::SelectAll);
  Press(Key::Delete);
  EXPECT_EQ(changes, (std::vector<std::string>{"мир", "мр", "р", "рм", ""}));
  EXPECT_TRUE(placeholder->IsEnabled());
}

TEST_F(Fields, HoldTypedAndSetTextToTheirRules) {
  // A limit of 0 means none. Limits count UTF-16 units: "я" is 1 and an emoji 2, so the second
  // emoji would make 5 of 4 and is dropped whole. Refused characters use up none of the limit.
  const struct {
    ContentType type;
    int limit;
    const char *offered, *kept;
  } cases[] = {
      {ContentType::Standard, 0, "две\nстроки", "двестроки"},
      {ContentType::Standard, 4, "я😀😀", "я😀"},
      {ContentType::Alphanumeric, 6, "aБ-1 B2c3d", "a1B2c3"},
      {ContentType::Integer, 0, "1 2.5x", "125"},
  };
  for (const auto& [type, limit, offered, kept] : cases) {
    field->SetText("").SetContentType(type).SetCharacterLimit(limit);
    Type(offered);
    EXPECT_EQ(field->Text(), kept);
    EXPECT_EQ(field->SetText(offered).Text(), kept);
  }
}

TEST_F(Fields, NeitherShowNorCopyAPassword) {
  field->SetContentType(ContentType::Password);
  Type("тайна");
  Press(Key::SelectAll);
  Press(Key::Copy);
  EXPECT_EQ(field->Text(), "тайна");
  EXPECT_EQ(label->Text(), "•••••");
  EXPECT_EQ(clipboard, "");
}

TEST_F(Fields, KeepTheCaretInViewAndPlaceItByPointer) {
  Type("0123456789012");
  // The label is 100 wide and holds 8 digits of 12, so the last 8 of the 13 are shown, from index
  // 5.
  EXPECT_EQ(label->Text(), "56789012");
  // 25 / 12 is nearest to 2, and 5 + 2 = 7. The drag below ends at 59 / 12, nearest to 5, so it
  // selects indices 7 to 9.
  Tap({10 + 25, 20});
  EXPECT_EQ(field->CaretPosition(), 7);
  EXPECT_NEAR(label->GetNode().Find("Caret")->WorldBounds().Left(), 10 + 24, 0.01);
  Drag({10 + 25, 20}, {10 + 59, 20});
  Press(Key::Copy);
  EXPECT_EQ(clipboard, "789");
  Press(Key::Enter);
  EXPECT_EQ(label->Text(), "01234567");
}

TEST_F(Fields, StopTakingTextWhenTheyLoseFocus) {
  const std::function<void()> interruptions[] = {
      [&] { Tap({300, 700}); },
      [&] { field->SetInteractable(false); },
      [&] { node->SetActive(false).SetActive(true); },
  };
  for (const auto& interrupt : interruptions) {
    // Undoes the second interruption, which would otherwise keep the next tap from giving focus.
    field->SetInteractable(true);
    Tap({50, 20});
    EXPECT_TRUE(scene.WantsText());
    interrupt();
    Type("лишнее");
    Frames();
    EXPECT_FALSE(scene.WantsText());
    EXPECT_EQ(field->Text(), "");
  }
}

TEST_F(Fields, MayBeDestroyedByTheirOwnHandler) {
  // Handlers add up and run in order, so the second one would run next if the field did not stop
  // once destroyed.
  field->OnChange([&](const std::string&) { node->Destroy(); });
  field->OnChange([](const std::string&) { ADD_FAILURE() << "a destroyed field reported a change"; });
  Type("а");
  Type("б");
  Frames();
  EXPECT_FALSE(scene.WantsText());
}

}  // namespace
}  // namespace Vusk::Testing
