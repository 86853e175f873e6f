// Polling the inbox and marking notifications as read.
#pragma once

#include "server/feature.hpp"
#include "server/http/message.hpp"

namespace Vusk::Server {

class InboxRoutes final : public Feature {
 public:
  explicit InboxRoutes(Services& shared) : services(shared) {}

  void AddRoutes(Router& router) override;

 private:
  Reply Show(const Call& call);
  Reply MarkRead(const Call& call);

  Services& services;
};

}  // namespace Vusk::Server
