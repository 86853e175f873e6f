/*
 * Builds the shared services in their order of declaration, so the database is open before time
 * reads it.
 */
#include "server/services.hpp"

#include <utility>

namespace Vusk::Server {

Services::Services(Options serverOptions, const Environment& environment)
    : options(std::move(serverOptions)),
      content(environment.content),
      random(environment.random),
      log(environment.log),
      time(database, environment.clock) {}

}  // namespace Vusk::Server
