// The sheet that celebrates a solved board, alone or in a room.
#pragma once

#include <optional>
#include <string>

#include "app/controller.hpp"
#include "platform/scene/geometry.hpp"

namespace Vusk::UI {

/// The kinds of the sheet.
namespace VictoryKind {
inline constexpr const char* Solo = "solo";
inline constexpr const char* RoomStage = "room-stage";
inline constexpr const char* RoomFinal = "room-final";
}  // namespace VictoryKind

struct Win {
  std::string kind = VictoryKind::Solo;
  bool perfect = false;
  std::string title;
  /// Without it the sheet shows no stars.
  std::optional<int> moves;
  int par = 0;
  /// A line about what the result earned; may be empty.
  std::string reward;
  /// What the player would otherwise take for granted and will not get, such as the result being kept; may be empty.
  std::string notice;
};

class VictorySheet : public Controller {
 public:
  using Controller::Controller;

  void ShowWin(const Win& win);

  /// The line that counts down to a room's next stage; empty unless that sheet is open.
  [[nodiscard]] const Ref<TextLabel>& CountdownText() const { return countdownText; }

 private:
  Ref<TextLabel> CentredLine(const Ref<Node>& parent, std::string text, int size, Color ink, float height = 0);
  void BuildHeading(const Ref<Node>& content, const Win& win);
  void BuildMedal(const Ref<Node>& content, bool perfect);
  void BuildStars(const Ref<Node>& content, int moves, int par);
  void BuildReward(const Ref<Node>& content, const Win& win);
  void BuildStageFooter(const Ref<Node>& content);
  void BuildWaysOn(const Ref<Node>& content, const Win& win);

  Ref<TextLabel> countdownText;
};

}  // namespace Vusk::UI
