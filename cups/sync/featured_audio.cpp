/*
 * Plays short cues one at a time from a queue in which each entry remembers the context it was
 * made in. PlayFeaturedSound adds a cue and at once runs UpdateFeaturedAudio, which drops outdated
 * cues and starts the front one if the gap has passed. A cue that has to wait leaves only on a
 * later update, so updates must keep coming.
 */
#include "cups/sync/featured_audio.hpp"

#include "app/screen_kit.hpp"
#include "cups/cup/cup_screen.hpp"
#include "cups/cup/cup_state.hpp"
#include "cups/storm/storm_route.hpp"
#include "cups/sync/featured_sync.hpp"
#include "platform/services/resources.hpp"

namespace Vusk::UI {
namespace {

constexpr float CueVolume = 0.45F;
constexpr double CueGapSeconds = 0.055;
constexpr double StaleCueSeconds = 0.6;

std::string CupContext(const CupState& cup) {
  const Networking::CupMatch* match = cup.MyCupMatch();
  if (!match) {
    return fmt::format("cup:{}:::", cup ? cup->id : "");
  }
  return fmt::format("cup:{}:{}:{}:{}", cup->id, match->id, match->round, match->phase);
}

// The level is part of the context, so cues from one room are dropped once the run holds another
// level.
std::string StormContext(const StormState& run) {
  return run ? fmt::format("storm:{}:{}", run->id, run.LevelKey()) : "storm::";
}

}  // namespace

void FeaturedAudio::PlayFeaturedSound(const std::string& name) {
  if (name.empty() || !Audible()) {
    return;
  }
  const auto [lastFrame, first] = featuredSoundFrames.try_emplace(name, host.FrameCount());
  // An existing entry still has its old frame here; exchange stores the current one and hands back
  // the old for the comparison. The same name twice in frame 50 is queued once.
  if (!first && std::exchange(lastFrame->second, host.FrameCount()) == host.FrameCount()) {
    return;
  }
  if (const Sound& clip = ClipOf(name)) {
    featuredAudioQueue.push_back({FeaturedAudioContext(), clip, host.Time()});
    UpdateFeaturedAudio();
  }
}

void FeaturedAudio::UpdateFeaturedAudio() {
  if (featuredAudioQueue.empty() || !Audible()) {
    DropCues();
    return;
  }
  const std::string context = FeaturedAudioContext();
  std::erase_if(featuredAudioQueue, [&](const FeaturedAudioCue& cue) {
    return cue.context != context || host.Time() - cue.queuedAt > StaleCueSeconds;
  });
  // Three cues queued together at 10.0 start no sooner than 10.0, 10.055 and 10.11.
  if (!featuredAudioQueue.empty() && host.Time() >= featuredNextSoundAt) {
    host.audio.PlayOneShot(featuredAudioQueue.front().clip, CueVolume);
    featuredAudioQueue.pop_front();
    featuredNextSoundAt = host.Time() + CueGapSeconds;
  }
}

bool FeaturedAudio::Audible() const {
  const FeaturedSync& sync = app.Featured();
  return app.progress.Data().sound && (sync.Presenting(PlayMode::Cup) || sync.Presenting(PlayMode::Storm));
}

std::string FeaturedAudio::FeaturedAudioContext() const {
  return app.IsCup() ? CupContext(app.Cup().State()) : StormContext(app.Storm().State());
}

const Sound& FeaturedAudio::ClipOf(const std::string& name) {
  const auto [entry, first] = featuredSounds.try_emplace(name);
  // The entry stays even when loading gives null, so a missing resource is looked up only once.
  if (first) {
    entry->second = host.resources.LoadSound("Audio/" + name + "-v020");
  }
  return entry->second;
}

}  // namespace Vusk::UI
