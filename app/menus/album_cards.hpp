// The album of an expedition: its progress, its level tiles, its reward, and the way in or what still locks it.
#pragma once

#include "app/controller.hpp"

namespace Vusk::Core {
struct ExpeditionGroup;
}

namespace Vusk::UI {

class AlbumCards : public Controller {
 public:
  using Controller::Controller;

  void BuildAlbum(const Ref<Node>& parent, const Core::ExpeditionGroup& group);

 private:
  void BuildHeading(const Ref<Node>& card, const Core::ExpeditionGroup& group);
  void BuildTiles(const Ref<Node>& card, const Core::ExpeditionGroup& group, bool available);
  void BuildEntry(const Ref<Node>& card, const Core::ExpeditionGroup& group);
  void BuildLock(const Ref<Node>& card, int required);
  /// The first level that is not yet perfect, else the first of all.
  [[nodiscard]] int NextLevelId(const Core::ExpeditionGroup& group) const;
};

}  // namespace Vusk::UI
