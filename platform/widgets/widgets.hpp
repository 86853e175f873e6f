// Everything that a screen is built from, for source files that use most of it.
#pragma once

#include "platform/scene/canvas.hpp"
#include "platform/scene/canvas_group.hpp"
#include "platform/scene/layout.hpp"
#include "platform/scene/node.hpp"
#include "platform/scene/rect_mask.hpp"
#include "platform/scene/scene.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/image.hpp"
#include "platform/widgets/input_field.hpp"
#include "platform/widgets/mesh_graphic.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text_label.hpp"
