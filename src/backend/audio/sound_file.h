#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct sf_private_tag;

namespace Backend {

// A WAV or Ogg file read as stereo, in either direction, with its end joined to its start.
class SoundFile {
 public:
  struct Frame {
    float left = 0;
    float right = 0;

    bool operator==(const Frame&) const = default;
  };

  // Throws when the file cannot be read or holds no sound.
  explicit SoundFile(const std::filesystem::path& path);

  int Rate() const { return rate; }
  std::int64_t Length() const { return length; }

  std::vector<Frame> Read(std::int64_t count, bool backwards = false);

 private:
  struct Closer {
    void operator()(sf_private_tag* file) const;
  };

  void MoveTo(std::int64_t frame);
  std::vector<Frame> ReadForwards(std::int64_t count);

  std::unique_ptr<sf_private_tag, Closer> file;
  int rate = 0;
  int channels = 0;
  std::int64_t length = 0;
  std::int64_t position = 0;
};

}  // namespace Backend
