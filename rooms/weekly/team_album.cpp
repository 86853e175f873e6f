#include "rooms/weekly/team_album.hpp"

namespace Vusk::UI {

void TeamAlbum::BuildTeamAlbum(const Ref<Node>& /*parent*/) {
  // TODO
}

void TeamAlbum::RefreshTeamAlbum() {
  // TODO
}

}  // namespace Vusk::UI
