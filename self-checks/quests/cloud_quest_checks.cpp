#include "self-checks/harness/check_failed.hpp"
#include "self-checks/quests/quest_reward_validation.hpp"

namespace Vusk::QA::QuestRewardValidation {

Routine CheckCloud(UI::VuskApp& /*app*/, std::string /*destination*/) {
  Check(false, "TODO: the cloud quest reward checks");
  co_return;
}

}  // namespace Vusk::QA::QuestRewardValidation
