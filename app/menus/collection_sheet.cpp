#include "app/menus/collection_sheet.hpp"

namespace Vusk::UI {

void CollectionSheet::OpenAlbums() {
  // TODO
}

void CollectionSheet::OpenMedals() {
  // TODO
}

}  // namespace Vusk::UI
