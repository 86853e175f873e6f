/*
 * Each handler identifies the account first and answers with the inbox as it then stands, so the
 * reply to marking as read already carries the new unread count.
 */
#include "server/inbox/inbox_routes.hpp"

#include "base/lists.hpp"
#include "server/http/call.hpp"
#include "server/http/router.hpp"
#include "server/services.hpp"

namespace Vusk::Server {
namespace {

Reply Show(Services& services, const Call& call) {
  return Ok(services.inbox.View(services.accounts.Require(call).id));
}

Reply MarkRead(Services& services, const Call& call) {
  const Account account = services.accounts.Require(call);
  const auto read = call.Body<Networking::NotificationRead>();
  // Checked before the loop in the inbox, which runs one UPDATE for each id.
  if (Count(read.ids) > Networking::MaxNotifications) {
    throw InvalidRequest();
  }
  services.inbox.MarkRead(account.id, read.ids);
  return Ok(services.inbox.View(account.id));
}

}  // namespace

void AddInboxRoutes(Router& router, Services& services) {
  router.Get("/api/notifications", services, Show);
  router.Post("/api/notifications/read", services, MarkRead);
}

}  // namespace Vusk::Server
