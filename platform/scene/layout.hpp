// Automatic layout: what a node asks for, groups that place their children, and fitters that size their own node.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node.hpp"

namespace Vusk {

/// Overrides those of its node's minimum, preferred and flexible sizes that it sets. A negative value unsets one.
class LayoutElement final : public Behaviour {
 public:
  /// Minimum and preferred at once.
  LayoutElement& SetWidth(float value) { return SetMinWidth(value).SetPreferredWidth(value); }
  LayoutElement& SetHeight(float value) { return SetMinHeight(value).SetPreferredHeight(value); }
  LayoutElement& SetMinWidth(float value) { return Set(width.min, value); }
  LayoutElement& SetMinHeight(float value) { return Set(height.min, value); }
  LayoutElement& SetPreferredWidth(float value) { return Set(width.preferred, value); }
  LayoutElement& SetPreferredHeight(float value) { return Set(height.preferred, value); }
  LayoutElement& SetFlexibleWidth(float value) { return Set(width.flexible, value); }
  LayoutElement& SetFlexibleHeight(float value) { return Set(height.flexible, value); }
  /// The parent's group then leaves the node alone.
  LayoutElement& SetIgnoreLayout(bool value = true);

  bool IgnoresLayout() const { return ignoreLayout; }
  /// Negative where unset.
  const SizeOffer& Overrides(Axis axis) const { return axis == Axis::Horizontal ? width : height; }

 private:
  void OnAttach() override;
  LayoutElement& Set(float& field, float value);

  SizeOffer width{-1, -1, -1};
  SizeOffer height{-1, -1, -1};
  bool ignoreLayout = false;
};

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Padding All(float value) { return {value, value, value, value}; }
};

/// Lines its active children up. At first it controls and force-expands them on both axes and aligns upper left.
class LayoutGroup : public Behaviour {
 public:
  LayoutGroup& SetSpacing(float value);
  LayoutGroup& SetPadding(Padding value);
  LayoutGroup& SetPadding(float all) { return SetPadding(Padding::All(all)); }
  LayoutGroup& SetAlign(Align value);
  /// Whether the group sizes its children; otherwise it only places them.
  LayoutGroup& SetControl(bool width, bool height);
  /// Whether every child counts as flexible.
  LayoutGroup& SetExpand(bool width, bool height);
  LayoutGroup& SetExpandWidth(bool value) { return SetExpand(value, expandHeight); }
  LayoutGroup& SetExpandHeight(bool value) { return SetExpand(expandWidth, value); }

  float Spacing() const { return spacing; }
  const Padding& GetPadding() const { return padding; }

  /// Asks the children for their offers and returns the totals.
  SizeOffer Measure(Axis axis);
  /// Places the children by the latest Measure, which must have been on the same axis.
  void Arrange(Axis axis);

 protected:
  explicit LayoutGroup(Axis direction) : along(direction) {}

 private:
  struct Member {
    Node* node;
    SizeOffer offer;
  };

  void OnAttach() override;
  LayoutGroup& Changed();
  bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth : controlHeight; }
  bool Expands(Axis axis) const { return axis == Axis::Horizontal ? expandWidth : expandHeight; }
  float LeadingPadding(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }
  float TotalPadding(Axis axis) const;
  SizeOffer OfferOf(Node& child, Axis axis) const;
  void ArrangeAlong();
  void ArrangeAcross(Axis axis);
  void Place(const Member& member, Axis axis, float start, float room) const;

  Axis along;
  Padding padding;
  float spacing = 0;
  Align align = Align::UpperLeft;
  bool controlWidth = true;
  bool controlHeight = true;
  bool expandWidth = true;
  bool expandHeight = true;
  std::vector<Member> members;
  SizeOffer totals;
};

class HorizontalLayout final : public LayoutGroup {
 public:
  HorizontalLayout() : LayoutGroup(Axis::Horizontal) {}
};

class VerticalLayout final : public LayoutGroup {
 public:
  VerticalLayout() : LayoutGroup(Axis::Vertical) {}
};

/// Gives its node its preferred size on one axis, or on both.
class ContentFitter final : public Behaviour {
 public:
  ContentFitter() = default;
  explicit ContentFitter(Axis onlyAxis) : only(onlyAxis) {}

  bool Fits(Axis axis) const { return !only || only == axis; }

 private:
  void OnAttach() override;

  std::optional<Axis> only;
};

/// Keeps its node at a ratio of width to height.
class AspectFitter final : public Behaviour {
 public:
  enum class Mode { FitInParent, CoverParent, WidthControlsHeight, HeightControlsWidth };

  explicit AspectFitter(float aspect, Mode fitMode = Mode::FitInParent) : ratio(aspect), mode(fitMode) {}

  void SetRatio(float aspect);
  /// Layout calls this.
  void Fit();

 private:
  void OnAttach() override;

  float ratio;
  Mode mode;
};

}  // namespace Vusk
