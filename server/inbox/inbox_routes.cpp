#include "server/inbox/inbox_routes.hpp"

#include "base/lists.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {

void InboxRoutes::AddRoutes(Router& router) {
  router.Get("/api/notifications", this, &InboxRoutes::Show);
  router.Post("/api/notifications/read", this, &InboxRoutes::MarkRead);
}

Reply InboxRoutes::Show(const Call& call) {
  return Ok(services.inbox.View(services.accounts.Require(call).id));
}

Reply InboxRoutes::MarkRead(const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto read = call.Body<Networking::NotificationRead>();
  if (Count(read.ids) > Networking::MaxNotifications) {
    throw InvalidRequest();
  }
  services.inbox.MarkRead(account.id, read.ids);
  return Ok(services.inbox.View(account.id));
}

}  // namespace Vusk::Server
