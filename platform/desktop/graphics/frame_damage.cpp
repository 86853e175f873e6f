#include "platform/desktop/graphics/frame_damage.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

namespace Vusk {

namespace {

/// Past this many pieces changed, comparing the two frames costs more than it can save.
constexpr int MostChanges = 512;
/// Areas that cover more than this share of the target are drawn as one whole frame.
constexpr double WholeShare = 2.0 / 3;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  constexpr std::uint64_t Multiplier = 0x9E3779B97F4A7C15;
  hash = (hash ^ word) * Multiplier;
  return hash ^ (hash >> 32U);
}

std::uint64_t Mix(std::uint64_t hash, float first, float second) {
  return Mix(hash, std::bit_cast<std::uint32_t>(first) | (std::uint64_t{std::bit_cast<std::uint32_t>(second)} << 32U));
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) {
    return b;
  }
  if (b.IsEmpty()) {
    return a;
  }
  return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                       {std::max(a.Right(), b.Right()), std::max(a.Top(), b.Top())});
}

PixelArea Union(const PixelArea& a, const PixelArea& b) {
  const int left = std::min(a.left, b.left);
  const int bottom = std::min(a.bottom, b.bottom);
  return {left, bottom, std::max(a.Right(), b.Right()) - left, std::max(a.Top(), b.Top()) - bottom};
}

/// Positive when the way from `origin` to `a` and on to `b` turns counter-clockwise.
float Turn(Vec2 origin, Vec2 a, Vec2 b) {
  return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

bool Meet(const PixelArea& a, const PixelArea& b) {
  return a.left <= b.Right() && b.left <= a.Right() && a.bottom <= b.Top() && b.bottom <= a.Top();
}

bool Finite(const Rect& rect) {
  return std::isfinite(rect.x) && std::isfinite(rect.y) && std::isfinite(rect.width) && std::isfinite(rect.height);
}

/// The pairs (i, j) of a shortest edit from `before` to `now`, with each matched i and j marked; false when more than
/// `most` pieces would have to change.
bool MatchInOrder(std::span<const std::uint64_t> before, std::span<const std::uint64_t> now, int most,
                  std::vector<bool>& matchedBefore, std::vector<bool>& matchedNow, std::size_t offset) {
  const int n = static_cast<int>(before.size());
  const int m = static_cast<int>(now.size());
  const int limit = std::min(most, n + m);
  const int width = 2 * limit + 3;
  std::vector<int> furthest(width, 0);
  std::vector<std::vector<int>> trace;
  const auto at = [limit](int diagonal) { return static_cast<std::size_t>(std::ptrdiff_t{diagonal} + limit + 1); };
  int changes = -1;
  for (int d = 0; d <= limit && changes < 0; ++d) {
    for (int k = -d; k <= d; k += 2) {
      int x = (k == -d || (k != d && furthest[at(k - 1)] < furthest[at(k + 1)])) ? furthest[at(k + 1)]
                                                                                 : furthest[at(k - 1)] + 1;
      int y = x - k;
      while (x < n && y < m && before[x] == now[y]) {
        ++x;
        ++y;
      }
      furthest[at(k)] = x;
      if (x >= n && y >= m) {
        changes = d;
        break;
      }
    }
    trace.push_back(furthest);
  }
  if (changes < 0) {
    return false;
  }
  const auto match = [&](int x, int y) {
    matchedBefore[offset + x] = true;
    matchedNow[offset + y] = true;
  };
  int x = n;
  int y = m;
  for (int d = changes; d > 0; --d) {
    const std::vector<int>& last = trace[d - 1];
    const int k = x - y;
    const bool down = k == -d || (k != d && last[at(k - 1)] < last[at(k + 1)]);
    const int fromK = down ? k + 1 : k - 1;
    const int fromX = last[at(fromK)];
    const int fromY = fromX - fromK;
    const int snakeX = down ? fromX : fromX + 1;
    while (x > snakeX) {
      match(--x, --y);
    }
    x = fromX;
    y = fromY;
  }
  while (x > 0 && y > 0) {
    match(--x, --y);
  }
  return true;
}

/// Whether the runs follow each other without a gap or an overlap from the first index to the last.
template <class Run>
bool TilesIndices(const std::vector<Run>& runs, std::size_t indices) {
  std::size_t next = 0;
  for (const Run& run : runs) {
    if (run.firstIndex != next) {
      return false;
    }
    next += run.indexCount;
  }
  return next == indices;
}

}  // namespace

PixelArea CoveringPixels(const Rect& screenRect, Vec2 scale, Vec2 targetPixels) {
  // Clamped before it becomes a whole number, since the rectangle may be endless.
  const auto whole = [](float pixels, float limit) { return static_cast<int>(std::clamp(pixels, 0.0F, limit)); };
  const int left = whole(std::floor(screenRect.Left() * scale.x) - 1, targetPixels.x);
  const int bottom = whole(std::floor(screenRect.Bottom() * scale.y) - 1, targetPixels.y);
  const int right = std::max(left, whole(std::ceil(screenRect.Right() * scale.x) + 1, targetPixels.x));
  const int top = std::max(bottom, whole(std::ceil(screenRect.Top() * scale.y) + 1, targetPixels.y));
  return {left, bottom, right - left, top - bottom};
}

std::vector<PixelArea> MergeAreas(std::vector<PixelArea> areas, std::size_t most) {
  std::erase_if(areas, [](const PixelArea& area) { return area.width <= 0 || area.height <= 0; });
  const auto join = [&areas](std::size_t i, std::size_t j) {
    areas[i] = Union(areas[i], areas[j]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
  };
  // A joined pair may come to meet a third, so meeting areas are looked for again after every join.
  for (;;) {
    bool joined = false;
    for (std::size_t i = 0; i < areas.size() && !joined; ++i) {
      for (std::size_t j = i + 1; j < areas.size() && !joined; ++j) {
        if (Meet(areas[i], areas[j])) {
          join(i, j);
          joined = true;
        }
      }
    }
    if (joined) {
      continue;
    }
    if (areas.size() <= std::max<std::size_t>(most, 1)) {
      return areas;
    }
    std::size_t bestI = 0;
    std::size_t bestJ = 1;
    long long leastWaste = -1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const long long waste = Union(areas[i], areas[j]).Pixels() - areas[i].Pixels() - areas[j].Pixels();
        if (leastWaste < 0 || waste < leastWaste) {
          leastWaste = waste;
          bestI = i;
          bestJ = j;
        }
      }
    }
    join(bestI, bestJ);
  }
}

bool FrameDamage::Split(const DrawList& frame, Vec2 scale, std::vector<Fragment>& out,
                        std::vector<Rect>& batchBounds) const {
  out.clear();
  batchBounds.assign(frame.batches.size(), Rect{});
  if (!TilesIndices(frame.pieces, frame.indices.size()) || !TilesIndices(frame.batches, frame.indices.size())) {
    return false;
  }
  const Vec2 pixel(1 / scale.x, 1 / scale.y);
  std::size_t batchAt = 0;
  for (const DrawPiece& piece : frame.pieces) {
    std::uint32_t index = piece.firstIndex;
    const std::uint32_t end = piece.firstIndex + piece.indexCount;
    while (index < end) {
      while (frame.batches[batchAt].firstIndex + frame.batches[batchAt].indexCount <= index) {
        ++batchAt;
      }
      const DrawBatch& batch = frame.batches[batchAt];
      const std::uint32_t stop = std::min(end, batch.firstIndex + batch.indexCount);
      Fragment fragment{.batch = static_cast<std::uint32_t>(batchAt),
                        .firstIndex = index,
                        .indexCount = stop - index,
                        .textureVersion = batch.texture ? batch.texture->Version() : 0};
      std::uint64_t hash = Mix(Mix(0, reinterpret_cast<std::uintptr_t>(batch.texture.get())), fragment.textureVersion);
      hash = Mix(Mix(hash, batch.clip.x, batch.clip.y), batch.clip.width, batch.clip.height);
      Vec2 low{INFINITY, INFINITY};
      Vec2 high{-INFINITY, -INFINITY};
      for (; index < stop; ++index) {
        const std::uint32_t vertexAt = frame.indices[index];
        if (vertexAt >= frame.vertices.size()) {
          return false;
        }
        const DrawVertex& vertex = frame.vertices[vertexAt];
        hash = Mix(Mix(hash, vertex.position.x, vertex.position.y), vertex.uv.x, vertex.uv.y);
        hash = Mix(Mix(hash, vertex.color.r, vertex.color.g), vertex.color.b, vertex.color.a);
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
      }
      fragment.hash = hash;
      // The clip is drawn rounded to whole pixels, and may spill half a pixel past them: a piece that lies just
      // outside it can still show in the pixel beside its edge.
      const Rect drawnClip = Rect::Between(batch.clip.Min() - pixel, batch.clip.Max() + pixel);
      fragment.bounds = Rect::Between(low, high).Intersection(drawnClip);
      if (!fragment.bounds.IsEmpty() && !Finite(fragment.bounds)) {
        return false;
      }
      batchBounds[batchAt] = Union(batchBounds[batchAt], fragment.bounds);
      out.push_back(fragment);
    }
  }
  return true;
}

bool FrameDamage::Same(const Fragment& before, const DrawList& frame, const Fragment& now) const {
  const DrawBatch& oldBatch = previous.batches[before.batch];
  const DrawBatch& newBatch = frame.batches[now.batch];
  if (oldBatch.texture != newBatch.texture || before.textureVersion != now.textureVersion ||
      oldBatch.clip != newBatch.clip || before.indexCount != now.indexCount) {
    return false;
  }
  for (std::uint32_t at = 0; at < now.indexCount; ++at) {
    if (previous.vertices[previous.indices[before.firstIndex + at]] !=
        frame.vertices[frame.indices[now.firstIndex + at]]) {
      return false;
    }
  }
  return true;
}

bool FrameDamage::Unmatched(const DrawList& frame, const std::vector<Fragment>& now, Vec2 scale, Vec2 targetPixels,
                            std::vector<Rect>& changed) const {
  // Most frames differ in a few pieces in the middle: what is the same at both ends needs no search.
  std::size_t head = 0;
  while (head < fragments.size() && head < now.size() && fragments[head].hash == now[head].hash) {
    ++head;
  }
  std::size_t tail = 0;
  while (tail < fragments.size() - head && tail < now.size() - head &&
         fragments[fragments.size() - 1 - tail].hash == now[now.size() - 1 - tail].hash) {
    ++tail;
  }
  std::vector<bool> matchedBefore(fragments.size(), false);
  std::vector<bool> matchedNow(now.size(), false);
  std::fill_n(matchedBefore.begin(), head, true);
  std::fill_n(matchedNow.begin(), head, true);
  std::fill_n(matchedBefore.end() - static_cast<std::ptrdiff_t>(tail), tail, true);
  std::fill_n(matchedNow.end() - static_cast<std::ptrdiff_t>(tail), tail, true);
  std::vector<std::uint64_t> middleBefore;
  std::vector<std::uint64_t> middleNow;
  for (std::size_t at = head; at < fragments.size() - tail; ++at) {
    middleBefore.push_back(fragments[at].hash);
  }
  for (std::size_t at = head; at < now.size() - tail; ++at) {
    middleNow.push_back(now[at].hash);
  }
  if (!MatchInOrder(middleBefore, middleNow, MostChanges, matchedBefore, matchedNow, head)) {
    return false;
  }
  // Equal hashes matched in order; only equal contents count as unchanged.
  std::vector<Change> changes;
  std::vector<Kept> kept;
  std::size_t j = 0;
  for (std::size_t i = 0; i < fragments.size(); ++i) {
    if (!matchedBefore[i]) {
      changes.push_back({fragments[i].bounds, true, i});
      continue;
    }
    while (!matchedNow[j]) {
      changes.push_back({now[j].bounds, false, j});
      ++j;
    }
    if (Same(fragments[i], frame, now[j])) {
      kept.push_back({i, j});
    } else {
      changes.push_back({fragments[i].bounds, true, i});
      changes.push_back({now[j].bounds, false, j});
    }
    ++j;
  }
  for (; j < now.size(); ++j) {
    changes.push_back({now[j].bounds, false, j});
  }
  DropHidden(frame, now, kept, scale, targetPixels, changes);
  for (const Change& change : changes) {
    changed.push_back(change.bounds);
  }
  return true;
}

std::optional<FrameDamage::Outline> FrameDamage::OpaqueOutline(const DrawList& frame, const Fragment& fragment) {
  const DrawBatch& batch = frame.batches[fragment.batch];
  const std::uint32_t triangles = fragment.indexCount / 3;
  if (batch.texture || triangles == 0 || fragment.indexCount % 3 != 0) {
    return std::nullopt;
  }
  // A fan: every triangle has the first one's first corner, and begins where the one before it ended.
  const auto corner = [&](std::uint32_t triangle, int at) {
    return frame.indices[fragment.firstIndex + 3 * triangle + static_cast<std::uint32_t>(at)];
  };
  const std::uint32_t hub = corner(0, 0);
  std::vector<std::uint32_t> chain{corner(0, 1)};
  for (std::uint32_t triangle = 0; triangle < triangles; ++triangle) {
    if (corner(triangle, 0) != hub || corner(triangle, 1) != chain.back()) {
      return std::nullopt;
    }
    chain.push_back(corner(triangle, 2));
  }
  // Closed around the hub, the chain is the outline; open, the hub is one of its corners.
  if (chain.back() == chain.front()) {
    chain.pop_back();
  } else {
    chain.insert(chain.begin(), hub);
  }
  if (chain.size() < 3) {
    return std::nullopt;
  }
  Outline outline{.clip = batch.clip};
  for (const std::uint32_t index : chain) {
    const DrawVertex& vertex = frame.vertices[index];
    if (vertex.color.a != 1) {
      return std::nullopt;
    }
    outline.corners.push_back(vertex.position);
  }
  if (frame.vertices[hub].color.a != 1) {
    return std::nullopt;
  }
  return outline;
}

bool FrameDamage::Opaque(const DrawList& frame, const Fragment& fragment) {
  if (frame.batches[fragment.batch].texture) {
    return false;
  }
  for (std::uint32_t at = 0; at < fragment.indexCount; ++at) {
    if (frame.vertices[frame.indices[fragment.firstIndex + at]].color.a != 1) {
      return false;
    }
  }
  return true;
}

bool FrameDamage::Covers(const Outline& outline, const PixelArea& pixels, Vec2 scale) {
  const Vec2 low = Vec2(static_cast<float>(pixels.left - 1) / scale.x, static_cast<float>(pixels.bottom - 1) / scale.y);
  const Vec2 high =
      Vec2(static_cast<float>(pixels.Right() + 1) / scale.x, static_cast<float>(pixels.Top() + 1) / scale.y);
  if (low.x < outline.clip.Left() || low.y < outline.clip.Bottom() || high.x > outline.clip.Right() ||
      high.y > outline.clip.Top()) {
    return false;
  }
  // On one side of every edge of the outline, the box is wound round by it, and so covered by a triangle of the fan:
  // however they turn, the triangles cover a point as many times, counted with their turns, as the outline winds
  // round it.
  const std::vector<Vec2>& corners = outline.corners;
  float side = 0;
  for (const Vec2 point : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const float turn = Turn(corners[k], corners[(k + 1) % corners.size()], point);
      if (turn == 0 || (side != 0 && (turn > 0) != (side > 0))) {
        return false;
      }
      side = turn;
    }
  }
  return true;
}

void FrameDamage::FindCovered(const DrawList& frame, const std::vector<Fragment>& now, Vec2 scale, Damage& damage) {
  // Shares of the cover's half width and height tried, from the largest: a disc holds a square of a little less than
  // 0.71.
  constexpr std::array<float, 4> Shares{0.95F, 0.85F, 0.7F, 0.6F};
  constexpr int FewestPixels = 64;
  std::vector<Rect> reaches;
  for (const PixelArea& area : damage.areas) {
    reaches.push_back(
        Rect::Between(Vec2(static_cast<float>(area.left) / scale.x, static_cast<float>(area.bottom) / scale.y),
                      Vec2(static_cast<float>(area.Right()) / scale.x, static_cast<float>(area.Top()) / scale.y)));
  }
  // The opaque fans that reach an area, each with the first index of the run of opaque fragments just before it.
  struct Candidate {
    const Fragment* cover;
    std::uint32_t runFirst;
    Outline outline;
  };
  std::vector<Candidate> candidates;
  std::size_t run = 0;  // The first of the opaque fragments just before `at`.
  for (std::size_t at = 0; at < now.size(); ++at) {
    const Fragment& cover = now[at];
    if (run < at && std::ranges::any_of(reaches, [&](const Rect& reach) { return cover.bounds.Overlaps(reach); })) {
      if (std::optional<Outline> outline = OpaqueOutline(frame, cover)) {
        candidates.push_back({&cover, now[run].firstIndex, std::move(*outline)});
      }
    }
    // A run keeps to one batch, so that every rectangle it is drawn in reaches a sample for all of its triangles or
    // for none.
    if (!cover.bounds.IsEmpty() && !Opaque(frame, cover)) {
      run = at + 1;
    } else if (run < at && now[run].batch != cover.batch) {
      run = at;
    }
  }
  for (std::size_t k = 0; k < damage.areas.size(); ++k) {
    const PixelArea& area = damage.areas[k];
    std::optional<Damage::Covered> best;
    for (const auto& [cover, runFirst, outline] : candidates) {
      if (!cover->bounds.Overlaps(reaches[k])) {
        continue;
      }
      const Vec2 centre = cover->bounds.Centre();
      for (const float share : Shares) {
        const Vec2 half = cover->bounds.Size() * (share / 2);
        const int left = std::max(area.left, static_cast<int>(std::ceil((centre.x - half.x) * scale.x)));
        const int bottom = std::max(area.bottom, static_cast<int>(std::ceil((centre.y - half.y) * scale.y)));
        const int right = std::min(area.Right(), static_cast<int>(std::floor((centre.x + half.x) * scale.x)));
        const int top = std::min(area.Top(), static_cast<int>(std::floor((centre.y + half.y) * scale.y)));
        const PixelArea pixels{left, bottom, right - left, top - bottom};
        if (pixels.width <= 0 || pixels.height <= 0 || pixels.Pixels() < FewestPixels ||
            (best && best->pixels.Pixels() >= pixels.Pixels())) {
          break;
        }
        if (Covers(outline, pixels, scale)) {
          best = Damage::Covered{pixels, runFirst, cover->firstIndex};
          break;
        }
      }
    }
    if (best) {
      damage.covered.push_back(*best);
    }
  }
}

void FrameDamage::DropHidden(const DrawList& frame, const std::vector<Fragment>& now, const std::vector<Kept>& kept,
                             Vec2 scale, Vec2 targetPixels, std::vector<Change>& changes) const {
  if (changes.empty()) {
    return;
  }
  std::size_t firstBefore = fragments.size();
  std::size_t firstNow = now.size();
  for (const Change& change : changes) {
    std::size_t& first = change.before ? firstBefore : firstNow;
    first = std::min(first, change.at);
  }
  // Only what is drawn after a change can hide it; those are looked at once each.
  std::vector<std::pair<const Kept*, Outline>> covers;
  for (const Kept& pair : kept) {
    if (pair.before > firstBefore || pair.now > firstNow) {
      if (std::optional<Outline> outline = OpaqueOutline(frame, now[pair.now])) {
        covers.emplace_back(&pair, std::move(*outline));
      }
    }
  }
  if (covers.empty()) {
    return;
  }
  const auto hides = [&](const Outline& outline, const Rect& bounds) {
    return Covers(outline, CoveringPixels(bounds, scale, targetPixels), scale);
  };
  // A change beneath an unchanged opaque piece that hides all it could reach leaves every pixel as it was: each of its
  // samples is the opaque piece's, blended with what follows it, in both frames.
  std::erase_if(changes, [&](const Change& change) {
    return !change.bounds.IsEmpty() && std::ranges::any_of(covers, [&](const auto& cover) {
      const std::size_t after = change.before ? cover.first->before : cover.first->now;
      return after > change.at && hides(cover.second, change.bounds);
    });
  });
}

std::uint32_t FrameDamage::UnchangedIndices(const DrawList& frame, const std::vector<Fragment>& now) const {
  std::size_t at = 0;
  while (at < fragments.size() && at < now.size() && fragments[at].hash == now[at].hash &&
         Same(fragments[at], frame, now[at])) {
    ++at;
  }
  return at < now.size() ? now[at].firstIndex : static_cast<std::uint32_t>(frame.indices.size());
}

bool FrameDamage::ChangedInPlace(const DrawList& frame, const std::vector<Fragment>& now, std::uint32_t underlay,
                                 std::vector<Rect>& changed) const {
  std::size_t at = 0;
  for (; at < now.size() && now[at].firstIndex < underlay; ++at) {
    if (at >= fragments.size() || fragments[at].firstIndex != now[at].firstIndex ||
        fragments[at].indexCount != now[at].indexCount) {
      return false;
    }
    if (fragments[at].hash != now[at].hash || !Same(fragments[at], frame, now[at])) {
      changed.push_back(fragments[at].bounds);
      changed.push_back(now[at].bounds);
    }
  }
  // The picture ends where a fragment begins in both frames.
  const auto endsAt = [underlay](const std::vector<Fragment>& list, std::size_t at, std::size_t indices) {
    return (at < list.size() ? list[at].firstIndex : indices) == underlay;
  };
  return endsAt(now, at, frame.indices.size()) && endsAt(fragments, at, previous.indices.size());
}

Damage FrameDamage::Update(const DrawList& frame, Vec2 targetPixels, std::uint32_t underlay) {
  Damage damage;
  const PixelArea everything{0, 0, static_cast<int>(targetPixels.x), static_cast<int>(targetPixels.y)};
  const Vec2 scale = frame.screenSize.x > 0 && frame.screenSize.y > 0
                         ? Vec2(targetPixels.x / frame.screenSize.x, targetPixels.y / frame.screenSize.y)
                         : Vec2(1, 1);
  std::vector<Fragment> now;
  const bool readable = Split(frame, scale, now, damage.batchBounds);
  if (!readable) {
    damage.batchBounds.assign(frame.batches.size(), Rect::Between({}, frame.screenSize));
  }
  std::vector<Rect> changed;
  const bool comparable =
      readable && remembered && previousTarget == targetPixels && previous.screenSize == frame.screenSize;
  if (!comparable || !Unmatched(frame, now, scale, targetPixels, changed)) {
    changed.assign({Rect::Between({}, frame.screenSize)});
  }
  std::vector<Rect> stale;
  if (comparable) {
    damage.unchangedIndices = UnchangedIndices(frame, now);
    if (damage.unchangedIndices < underlay) {
      // Drawn again with the rest, so that the picture can be mended from what is drawn there.
      damage.underlayLost = !ChangedInPlace(frame, now, underlay, stale);
      changed.insert(changed.end(), stale.begin(), stale.end());
    }
  } else {
    damage.underlayLost = underlay > 0;
  }
  std::vector<PixelArea> areas;
  for (const Rect& rect : changed) {
    if (!rect.IsEmpty()) {
      areas.push_back(CoveringPixels(rect, scale, targetPixels));
    }
  }
  damage.areas = MergeAreas(std::move(areas), MostAreas);
  long long pixels = 0;
  for (const PixelArea& area : damage.areas) {
    pixels += area.Pixels();
  }
  if (pixels >= static_cast<long long>(WholeShare * static_cast<double>(everything.Pixels())) && pixels > 0) {
    damage.areas = {everything};
  }
  damage.whole = damage.areas.size() == 1 && damage.areas.front() == everything;
  if (damage.whole && !stale.empty()) {
    damage.underlayLost = true;
  }
  if (!damage.underlayLost) {
    for (const Rect& rect : stale) {
      // A piece beneath that lies off the target leaves nothing to mend.
      if (const PixelArea part = CoveringPixels(rect, scale, targetPixels); !rect.IsEmpty() && part.Pixels() > 0) {
        damage.underlayStale.push_back(part);
      }
    }
  }

  if (readable && !damage.whole) {
    FindCovered(frame, now, scale, damage);
  }

  previous = frame;
  fragments = readable ? std::move(now) : std::vector<Fragment>{};
  previousTarget = targetPixels;
  remembered = readable;
  return damage;
}

}  // namespace Vusk
