// Everything that a platform supplies to a host.
#pragma once

#include <string>

#include "base/clock.hpp"
#include "base/files.hpp"
#include "base/log.hpp"
#include "base/random.hpp"
#include "platform/services/audio.hpp"
#include "platform/services/build_settings.hpp"
#include "platform/services/device.hpp"
#include "platform/services/display.hpp"
#include "platform/services/http.hpp"
#include "platform/services/key_store.hpp"
#include "platform/services/resources.hpp"
#include "platform/services/task_pool.hpp"

namespace Vusk {

/// What the references point at outlives the host.
struct Services {
  const Clock& clock;
  Random& random;
  Files& files;
  Log& log;
  Http& http;
  Audio& audio;
  Device& device;
  Display& display;
  KeyStore& keyStore;
  Resources& resources;
  TaskPool& pool;
  BuildSettings build;
  /// Where the player's files persist.
  std::string dataFolder;
};

}  // namespace Vusk
