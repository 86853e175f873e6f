// Draws one VuskShape in its node's rectangle. The game has no interface sprites: cards, icons and chips are all this.
#pragma once

#include "platform/widgets/mesh_graphic.hpp"
#include "ui/graphics/shape.hpp"

namespace Vusk::UI {

class VuskGraphic final : public MeshGraphic {
 public:
  explicit VuskGraphic(VuskShape drawn = VuskShape::Rounded, Color fill = Color::White) : shape(drawn) {
    SetColor(fill);
  }

  VuskShape Shape() const { return shape; }
  VuskGraphic& SetShape(VuskShape value) { return Change(shape, value); }
  /// The corner radius of Rounded.
  VuskGraphic& SetRadius(float value) { return Change(radius, value); }
  /// The line width of outline icons and contours.
  VuskGraphic& SetStroke(float value) { return Change(stroke, value); }
  /// Fills and lines go from light at the top to dark at the bottom.
  bool IsShaded() const { return shaded; }
  VuskGraphic& SetShaded(bool value = true) { return Change(shaded, value); }
  /// Rounded, Circle and the chip shapes are outlined instead of filled.
  VuskGraphic& SetContour(bool value = true) { return Change(contour, value); }

 private:
  void PopulateMesh(Mesh& mesh, const Rect& rect) override;

  template <class T>
  VuskGraphic& Change(T& field, T value) {
    if (field != value) {
      field = value;
      MarkDirty();
    }
    return *this;
  }

  VuskShape shape;
  float radius = 12;
  float stroke = 2;
  bool shaded = false;
  bool contour = false;
};

}  // namespace Vusk::UI
