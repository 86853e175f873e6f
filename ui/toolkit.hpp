// All that the source file of a screen needs to build it.
#pragma once

#include "ui/factory.hpp"
#include "ui/placement.hpp"
#include "ui/sheets/sheets.hpp"
