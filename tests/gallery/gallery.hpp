// One screen with every kind of widget, for looking at how they are drawn and for measuring them.
#pragma once

namespace Vusk {
class Host;
}

namespace Vusk::Testing {

void BuildGallery(Host& host);

}  // namespace Vusk::Testing
