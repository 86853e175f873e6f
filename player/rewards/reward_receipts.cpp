#include "player/rewards/reward_receipts.hpp"

namespace Vusk::UI {

void RewardReceipts::ShowRewardReceipt(const std::string& /*title*/, int /*coins*/, int /*hints*/,
                                       const std::string& /*detail*/, Action /*next*/) {
  // TODO
}

void RewardReceipts::BuildPrizeResources(const Ref<Node>& /*parent*/, int /*coins*/, int /*hints*/) {
  // TODO
}

Routine RewardReceipts::ReceiptAppear(Ref<Node> /*panel*/) {
  co_return;  // TODO
}

void RewardReceipts::BuildVictoryCoinReceipt(int /*coins*/) {
  // TODO
}

void RewardReceipts::RefreshVictoryCoinTarget() {
  // TODO
}

}  // namespace Vusk::UI
