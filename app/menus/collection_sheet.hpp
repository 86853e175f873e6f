// The collection sheet with its two faces: expedition albums and medals.
#pragma once

#include "app/menus/album_cards.hpp"
#include "app/menus/medal_chains.hpp"

namespace Vusk::UI {

class CollectionSheet : public Controller {
 public:
  using Controller::Controller;

  void OpenAlbums();
  void OpenMedals();
  /// The medals that the server has confirmed, whichever source was chosen before.
  void OpenServerMedals();

 private:
  void BuildMedalSource(const Ref<Node>& parent);
  void BuildPracticeMedals(const Ref<Node>& parent);
  void BuildServerMedals(const Ref<Node>& parent);

  AlbumCards albums{app};
  MedalChains chains{app};
  /// The source that a signed-in player chose; not stored.
  bool showPracticeMedals = false;
};

}  // namespace Vusk::UI
