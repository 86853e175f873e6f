#include "rooms/weekly/weekly_expedition.hpp"

namespace Vusk::UI {

void WeeklyExpedition::OnWeeklyEvent(const Networking::WeeklyEvent& /*data*/) {
  // TODO
}

void WeeklyExpedition::OpenWeekly() {
  // TODO
}

void WeeklyExpedition::BuildWeeklyCard(const Ref<Node>& /*parent*/) {
  // TODO
}

void WeeklyExpedition::CompleteWeekly() {
  // TODO
}

void WeeklyExpedition::ContinueWeekly() {
  // TODO
}

}  // namespace Vusk::UI
