/*
 * Reads a sound file as an endless loop of stereo frames. Read goes on from where the last call
 * stopped, in either direction, and both directions share one position, so a change of direction
 * turns round on the spot.
 */
#include "backend/audio/sound_file.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace Backend {

SoundFile::SoundFile(const std::filesystem::path& path) {
  SF_INFO info{};
  file.reset(sf_open(path.c_str(), SFM_READ, &info));
  // An empty file must not pass: MoveTo divides by the length.
  if (!file || info.frames <= 0) {
    throw std::runtime_error(
        fmt::format("Cannot play {}: {}", path.string(), file ? "it is empty" : sf_strerror(nullptr)));
  }
  rate = info.samplerate;
  channels = info.channels;
  length = info.frames;
}

void SoundFile::Closer::operator()(SNDFILE* file) const { sf_close(file); }

// Backwards, it reads the stretch before the position and turns it round. With 10 frames, position
// 0 and a count of 3, it starts at -3, which wraps to 7, reads 7, 8, 9 and returns 9, 8, 7,
// leaving the position at 7.
std::vector<SoundFile::Frame> SoundFile::Read(std::int64_t count, bool backwards) {
  if (!backwards) return ReadForwards(count);
  const std::int64_t start = position - count;
  MoveTo(start);
  std::vector<Frame> frames = ReadForwards(count);
  MoveTo(start);
  std::ranges::reverse(frames);
  return frames;
}

void SoundFile::MoveTo(std::int64_t frame) {
  position = (frame % length + length) % length;
  sf_seek(file.get(), position, SEEK_SET);
}

std::vector<SoundFile::Frame> SoundFile::ReadForwards(std::int64_t count) {
  std::vector<float> samples(count * channels);
  for (std::int64_t done = 0; done < count;) {
    // What a damaged file fails to give stays silence.
    const std::int64_t stretch = std::min(count - done, length - position);
    sf_readf_float(file.get(), &samples[done * channels], stretch);
    done += stretch;
    position += stretch;
    // Keeps the position below the length, so that the next stretch is never empty and the loop
    // ends.
    if (position == length) MoveTo(0);
  }

  std::vector<Frame> frames(count);
  for (std::int64_t i = 0; i < count; ++i) {
    // A mono sound goes to both sides; channels past the second are dropped.
    frames[i] = {samples[i * channels], samples[i * channels + (channels > 1 ? 1 : 0)]};
  }
  return frames;
}

}  // namespace Backend
