// Deletes an account for good, and keeps only enough to tell the device that asked that it is done.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class AccountDeletion final : public Feature {
 public:
  AccountDeletion(Services& shared, const std::vector<std::unique_ptr<Feature>>& allFeatures);

  void AddRoutes(Router& router) override;

 private:
  Outcome Begin(const Call& call);
  Reply Finish(const std::string& token, const std::string& requestId, bool passwordCorrect);
  [[nodiscard]] std::optional<Reply> Receipt(const std::string& token, const std::string& requestId) const;
  void Erase(const std::string& accountId);

  Services& services;
  const std::vector<std::unique_ptr<Feature>>& features;
};

}  // namespace Vusk::Server
