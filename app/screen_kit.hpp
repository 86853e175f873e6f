// All that the source file of a controller needs, besides the headers of the other controllers that it calls.
#pragma once

#include <fmt/format.h>

#include "app/vusk_app.hpp"
#include "base/lists.hpp"
#include "platform/host/host.hpp"
#include "platform/host/waits.hpp"
#include "ui/toolkit.hpp"
