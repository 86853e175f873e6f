// The counting rule lives in base, so that the server's texts agree with their numbers too.
#pragma once

#include "base/counted.hpp"
