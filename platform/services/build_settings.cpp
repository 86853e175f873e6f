/*
 * Gathers the macros set at build time into one value; an unset or empty variable leaves the
 * built-in server origin.
 */
#include "platform/services/build_settings.hpp"

#include "platform/services/device.hpp"

namespace Vusk {

BuildSettings BuildSettings::For(const Device& device) {
  return {.serverOrigin = device.Environment("VUSK_API_ORIGIN").value_or(VUSK_SERVER_ORIGIN),
          .webHost = VUSK_WEB_HOST,
          .versionCode = VUSK_VERSION_CODE,
          .development = VUSK_DEVELOPMENT != 0};
}

}  // namespace Vusk
