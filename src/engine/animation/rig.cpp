/*
 * Samples the playing state's tracks and writes the results through the channels. The constructor
 * parses the keys once, into a slot for each channel with a track for each state. Enter only
 * switches state and notes where a blend begins; the next Pose does the writing. The first Pose
 * also notes the resting values, to which a channel returns in states that have no track for it.
 */
#include "engine/animation/rig.h"

namespace Engine {

Rig::Rig(const Animation& animation, Reader& reader) : animation(animation) {
  for (const Node& name : animation.channels) {
    slots.push_back({Channel(name, reader), std::vector<Track>(animation.states.size())});
  }
  for (size_t index = 0; index < animation.states.size(); ++index) {
    for (const auto& [channel, keys] : animation.states[index].tracks) {
      Slot& slot = slots[channel];
      // Gliding keys reach the clip's end, while stepped ones leave the last key its own share of
      // time. In a clip of length 1, five gliding keys and four sprites are both 0.25 apart. The
      // minimum of 1 keeps a single gliding key from dividing by zero.
      const size_t spans = std::max<size_t>(keys.size() - slot.channel.Glides(), 1);
      const float spacing = animation.states[index].length / static_cast<float>(spans);
      Track& track = slot.tracks[index];
      for (const auto& [time, value] : keys) {
        track.push_back(
            {time.value_or(spacing * static_cast<float>(track.size())), slot.channel.Parse(value, reader)});
      }
    }
  }
}

void Rig::Enter(size_t newState) {
  state = newState;
  justEntered = true;
  // Before the first pose there is nothing to blend from. Later blends start from what is shown,
  // even halfway through another blend, so nothing jumps.
  blendLeft = posed ? animation.states[state].blend : 0;
  for (Slot& slot : slots) slot.blendFrom = slot.shown;
}

void Rig::Pose(float clipTime, float deltaTime) {
  // This must come before the first write, or an animated value would be taken for the resting
  // one.
  if (!std::exchange(posed, true)) {
    for (Slot& slot : slots) {
      slot.channel.Rest();
      slot.shown = slot.channel.Resting();
    }
  }
  const Animation::State& playing = animation.states[state];
  // Both are read before the time is subtracted, so the frame that uses up a blend still reaches
  // the tracks with fewer than two keys.
  const bool entering = std::exchange(justEntered, false), blending = blendLeft > 0;
  blendLeft -= deltaTime;

  for (Slot& slot : slots) {
    const Track& track = slot.tracks[state];
    if (track.size() < 2 && !entering && !blending) continue;
    const bool glides = slot.channel.Glides();
    Channel::Value value = track.empty() ? slot.channel.Resting() : Sample(track, clipTime, glides, playing);
    // With a new angle of 0 and 370 shown, the blend starts from 10.
    if (entering && slot.channel.Turns()) {
      // The short way round, so that a somersault is not unwound.
      slot.blendFrom.numbers.x = value.numbers.x + DeltaAngle(value.numbers.x, slot.blendFrom.numbers.x);
    }
    if (blending && glides)
      value.numbers = Lerp(value.numbers, slot.blendFrom.numbers, blendLeft / playing.blend);
    // Entering writes a keyed channel even if its value is unchanged, since code may have set the
    // property meanwhile.
    if (std::exchange(slot.shown, value) != value || (entering && !track.empty())) slot.channel.Write(value);
  }
}

Channel::Value Rig::Sample(const Track& track, float time, bool glides, const Animation::State& state) {
  // Keys must be in order of time. Below, from.time <= time < to.time holds, so the span is never
  // zero.
  const size_t next =
      static_cast<size_t>(std::ranges::upper_bound(track, time, {}, &Key::time) - track.begin());
  if (next == 0) return track.front().value;
  if (next == track.size() || !glides) return track[next - 1].value;

  const Key &from = track[next - 1], &to = track[next];
  const float span = to.time - from.time, t = (time - from.time) / span;
  if (!state.smooth) return {Lerp(from.value.numbers, to.value.numbers, t)};

  // A cubic that flows through a key on its way and eases only where the motion turns back, so it never
  // overshoots.
  const auto slope = [&](size_t key) {
    return (track[key + 1].value.numbers - track[key].value.numbers) /
           (track[key + 1].time - track[key].time);
  };
  // The harmonic mean of the slopes on either side: 1 and 3 give 1.5, and opposite signs give 0.
  // In a loop both ends use the last and first spans, so the motion runs on smoothly across the
  // seam.
  const auto tangent = [&](size_t key) {
    const bool end = key == 0 || key + 1 == track.size();
    if (end && !state.loop) return glm::vec4();
    const glm::vec4 in = slope(end ? track.size() - 2 : key - 1), out = slope(end ? 0 : key);
    glm::vec4 mean;
    for (int i = 0; i < 4; ++i) mean[i] = in[i] * out[i] > 0 ? 2 * in[i] * out[i] / (in[i] + out[i]) : 0;
    return mean;
  };
  return {Lerp(from.value.numbers, to.value.numbers, SmoothStep(t)) +
          (tangent(next - 1) * (1 - t) - tangent(next) * t) * (span * t * (1 - t))};
}

}  // namespace Engine
