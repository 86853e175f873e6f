// The whole interface of one host: the node tree, its input, its layout and its picture.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/draw_list.hpp"
#include "platform/scene/input_event.hpp"
#include "platform/scene/node.hpp"

namespace Vusk {

class Font;
class GlyphAtlas;
class LayoutQueue;
class Log;
class PointerRouter;

/// The display, in pixels with y up.
struct ScreenMetrics {
  Vec2 size{360, 800};
  Rect safeArea{0, 0, 360, 800};
  bool keyboardVisible = false;  ///< The on-screen one.
  Rect keyboardArea;

  /// A screen that is safe all over.
  static ScreenMetrics OfSize(Vec2 size) { return {.size = size, .safeArea = Rect::Between({}, size)}; }
  bool operator==(const ScreenMetrics&) const = default;
};

/// How input fields reach the system's clipboard. Either may be left empty.
struct ClipboardHooks {
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

/// A frame is Dispatch (for each event), Update, LateUpdate, UpdateLayout, Draw (optional), FreeDestroyed.
/// An exception that leaves a behaviour or a click is logged as an error, and the frame goes on.
class Scene {
 public:
  explicit Scene(const Log& errorLog);
  ~Scene();

  /// Covers the screen, one unit to a pixel. Canvases are its children.
  Ref<Node> Root() const { return *root; }
  const ScreenMetrics& Screen() const { return screen; }
  void SetScreen(const ScreenMetrics& metrics);
  /// Of the latest Update.
  const FrameTime& Time() const { return time; }

  void Dispatch(const InputEvent& event);
  void Update(const FrameTime& frameTime);
  void LateUpdate();
  /// Lays out whatever changed. May be called at any time.
  void UpdateLayout();
  /// Brings the layout up to date first. The list is valid until the next call.
  const DrawList& Draw();
  /// Must not be called from inside a click or a behaviour.
  void FreeDestroyed();

  /// The topmost node whose graphic takes the pointer at this pixel.
  Ref<Node> HitTest(Vec2 position);
  /// The node that was last pressed or selected; it gets the keyboard.
  Ref<Node> Selected() const { return selected; }
  void Select(const Ref<Node>& node);
  /// Whether a field is being edited, so that the back end should have the system's text input on.
  bool WantsText() const;

  /// For labels that were given no font.
  std::shared_ptr<Font> defaultFont;
  ClipboardHooks clipboard;

  /// Runs the action and logs what it throws.
  template <class Action>
  void Guarded(const Node& source, const Action& action) const {
    try {
      action();
    } catch (...) {
      LogCurrentException(source);
    }
  }

 private:
  friend class Node;

  void LogCurrentException(const Node& source) const;
  void SendToSelected(const std::function<void(Behaviour&)>& action);
  void Step(void (Behaviour::*step)(const FrameTime&));
  static void CollectRunning(const Node& node, std::vector<Behaviour*>& running);

  const Log& log;
  ScreenMetrics screen;
  FrameTime time;
  DrawList drawList;
  Ref<Node> selected;
  std::unique_ptr<GlyphAtlas> atlas;
  std::unique_ptr<LayoutQueue> layout;
  std::unique_ptr<PointerRouter> pointer;
  std::vector<std::unique_ptr<Node>> destroyed;
  std::unique_ptr<Node> root;
};

}  // namespace Vusk
