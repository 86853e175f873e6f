// The base of whatever is drawn. A node shows one graphic, beneath its children.
#pragma once

#include <optional>

#include "platform/scene/node.hpp"

namespace Vusk {

class Painter;

class Graphic : public Behaviour {
 public:
  /// A copy of the graphic in one colour, drawn behind it.
  struct Effect {
    Color color;
    Vec2 offset;
  };

  Color GetColor() const { return color; }
  Graphic& SetColor(Color value);
  Graphic& SetAlpha(float alpha) { return SetColor(color.WithAlpha(alpha)); }

  /// Whether the node's rectangle takes the pointer, however transparent. Off at first; the target graphic of a
  /// control is switched on.
  bool IsRaycastTarget() const { return raycastTarget; }
  Graphic& SetRaycastTarget(bool value = true);

  /// Four copies, at the offset mirrored both ways.
  Graphic& SetOutline(Color outlineColor, Vec2 offset);
  Graphic& SetShadow(Color shadowColor, Vec2 offset);
  const std::optional<Effect>& GetOutline() const { return outline; }
  const std::optional<Effect>& GetShadow() const { return shadow; }

  /// Multiplies the colours when drawn; a control sets it on its target.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  /// The size that the content would like; nothing for most graphics.
  virtual float PreferredExtent(Axis /*axis*/) { return 0; }
  virtual void Paint(Painter& painter) = 0;

 protected:
  void OnAttach() override;
  virtual void OnColorChange() {}

 private:
  Color color = Color::White;
  Color tint = Color::White;
  std::optional<Effect> outline;
  std::optional<Effect> shadow;
  bool raycastTarget = false;
};

}  // namespace Vusk
