/*
 * Runs the mixer on an OpenAL loopback device and measures the samples it renders. The tests own
 * the clock: they give the mixer an order, listen for a number of ticks, and compare the result
 * with the sound file or judge its level and its steps. Most orders are followed by a short listen
 * whose result is dropped, which lets a fade finish before the measuring starts.
 */
#include "backend/audio/mixer.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <functional>
#include <span>

#include "engine/content/library.h"
#include "support/scene_test.h"

namespace {

using Backend::SoundFile;
using Frames = std::vector<SoundFile::Frame>;

constexpr int RATE = 44100;
// A hundredth of a second, 441 frames; the tests count time in these.
constexpr int TICK = RATE / 100;

// The mean power of a channel, where a constant 1 on both gives 0 dB. The tiny starting power
// keeps the logarithm finite for silence, which comes out far below the -90 used as a limit. There
// must be at least one frame.
double Decibels(std::span<const SoundFile::Frame> frames) {
  double power = 1e-12;
  for (const auto& frame : frames) power += frame.left * frame.left + frame.right * frame.right;
  return 10 * std::log10(power / 2 / static_cast<double>(frames.size()));
}

// `b` may be longer than `a`, and its rest is ignored; a shorter one makes at() throw.
float LargestDifference(const Frames& a, const Frames& b) {
  float largest = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    largest = std::max({largest, std::abs(a[i].left - b.at(i).left), std::abs(a[i].right - b.at(i).right)});
  }
  return largest;
}

// The largest step from one sample to the next: a cut that does not fade shows as one.
float Steepest(const Frames& frames) {
  float steepest = 0;
  for (size_t i = 1; i < frames.size(); ++i) {
    steepest = std::max({steepest, std::abs(frames[i].left - frames[i - 1].left),
                         std::abs(frames[i].right - frames[i - 1].right)});
  }
  return steepest;
}

// The level of the quietest 5 ms: a gap shows as silence.
double Quietest(const Frames& frames) {
  // 220 frames, rounded down. A rest shorter than a window is left out: 25 ticks, or 11025 frames,
  // give 50 windows and leave 25 frames over.
  constexpr size_t WINDOW = RATE / 200;
  double quietest = 0;
  for (size_t start = 0; start + WINDOW <= frames.size(); start += WINDOW) {
    quietest = std::min(quietest, Decibels(std::span(frames).subspan(start, WINDOW)));
  }
  return quietest;
}

template <class Function>
Function Extension(const char* name) {
  // The null device lets this run before one is open, as it must for the function that opens the
  // loopback device.
  return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

// The real mixer, on a device that renders into memory.
class MixerTest : public SceneTest {
 protected:
  MixerTest() {
    // Stereo floats are what a Frame holds, so the device can render straight into Frames. The
    // limiter is off because it would alter the levels under test.
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,           ALC_FREQUENCY,   RATE,
                             ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    context = alcCreateContext(device, format);
    alcMakeContextCurrent(context);
    // Made only now, since OpenAL calls act on the current context.
    mixer.emplace();
  }

  ~MixerTest() override {
    // The mixer goes first, while its context is still current. The check after it catches an
    // OpenAL error left by the test or by the clearing up.
    mixer.reset();
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  static std::filesystem::path File(const std::string& path) { return Engine::Content().Folder() / path; }

  // Each tick advances the mixer by 10 ms and then renders as much sound. Without `advance` the
  // device plays on while the mixer stands still, as in a stalled game.
  Frames Listen(int ticks, bool advance = true) {
    Frames frames(ticks * TICK);
    for (int tick = 0; tick < ticks; ++tick) {
      if (advance) mixer->Advance(0.01f);
      Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(device, &frames[tick * TICK], TICK);
    }
    return frames;
  }

  ALCdevice* device = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")(nullptr);
  ALCcontext* context = nullptr;
  std::optional<Backend::Mixer> mixer;
  const std::filesystem::path hum = File("sounds/Spaceship.wav");  // Two seconds long.
};

TEST_F(MixerTest, MusicLoopsSampleForSampleInBothDirections) {
  for (const bool backwards : {false, true}) {
    mixer->SetMix({.musicPitch = backwards ? -1.0f : 1.0f});
    mixer->PlayMusic(hum);
    Listen(10);

    SoundFile file(hum);
    Frames once = file.Read(file.Length());
    if (backwards) std::ranges::reverse(once);
    // Ten ticks have been heard already, so the expected loop begins 4410 frames in. The 200 ticks
    // compared are one full round of the hum and cross its seam after 190.
    std::ranges::rotate(once, once.begin() + 10 * TICK);
    EXPECT_LT(LargestDifference(Listen(200), once), 0.001f) << backwards;
    mixer->StopMusic();
    Listen(30);
  }
}

TEST_F(MixerTest, MusicGoesOnAfterAPauseAndAfterAStall) {
  const std::filesystem::path tune = File("music/1980/1.ogg");
  mixer->PlayMusic(tune);
  Listen(100);
  mixer->SetMix({.musicPaused = true});
  Listen(25);
  EXPECT_LT(Decibels(Listen(50)), -90);
  mixer->SetMix({});
  Listen(10);
  // The tune goes on from where its fade ended, give or take a moment.
  const Frames heard = Listen(50);
  SoundFile file(tune);
  // Two seconds cover the search: the last start lies just under 130 ticks and the piece is 50
  // long, so it ends before 180.
  const Frames played = file.Read(200 * TICK);
  const auto matches = [&](size_t start) {
    const Frames copy(played.begin() + static_cast<std::ptrdiff_t>(start),
                      played.begin() + static_cast<std::ptrdiff_t>(start + heard.size()));
    return LargestDifference(heard, copy) < 0.001f;
  };
  bool found = false;
  for (size_t start = 100 * TICK; !found && start < 130 * TICK; ++start) {
    // One sample is compared first, which spares copying the whole piece for most of the 13230
    // starts.
    found = std::abs(heard[0].left - played[start].left) < 0.001f && matches(start);
  }
  EXPECT_TRUE(found);

  // A second of stall; once the mixer advances again, the music must be back.
  Listen(100, false);
  EXPECT_GT(Decibels(Listen(50)), -30);
  mixer->StopMusic();
  Listen(25);
  EXPECT_LT(Decibels(Listen(10)), -90);
}

TEST_F(MixerTest, EveryCutOfTheMusicFadesAndNoGapOpens) {
  // The hum is smooth, so that a step in it stands out.
  mixer->PlayMusic(hum);
  Listen(20);
  // The hum's own steepest step is the yardstick: a cut may exceed it by half.
  const float steady = Steepest(Listen(100));
  const std::filesystem::path tune = File("music/1980/1.ogg");
  // The order matters, as each cut starts from the state that the one before it left: "resume"
  // needs the "pause".
  const struct {
    const char* cut;
    std::function<void()> make;
    bool heardAfter;
  } cuts[] = {
      {"stop", [&] { mixer->StopMusic(); }, false},
      {"start", [&] { mixer->PlayMusic(hum); }, true},
      {"pause", [&] { mixer->SetMix({.musicPaused = true}); }, false},
      {"resume", [&] { mixer->SetMix({}); }, true},
      {"switch to itself", [&] { mixer->PlayMusic(hum); }, true},
      {"mute", [&] { mixer->SetMix({.musicVolume = 0}); }, false},
      {"unmute", [&] { mixer->SetMix({}); }, true},
  };
  for (const auto& [cut, make, heardAfter] : cuts) {
    Listen(7);
    make();
    const Frames around = Listen(25);
    EXPECT_LT(Steepest(around), 1.5f * steady) << cut;
    const double after = Decibels(Listen(30));
    EXPECT_TRUE(heardAfter ? after > -40 : after < -90) << cut << " " << after;
  }

  // Between two tunes, the next comes in as the last goes out.
  for (const auto& [from, to] : {std::pair(hum, tune), std::pair(tune, hum)}) {
    mixer->PlayMusic(from);
    Listen(50);
    mixer->PlayMusic(to);
    EXPECT_GT(Quietest(Listen(25)), -45) << to;
  }
  // The hum is steady, so that two of it in full would be heard as louder.
  mixer->PlayMusic(hum);
  Listen(20);
  const double alone = Decibels(Listen(50));
  mixer->PlayMusic(hum);
  // Two equal hums in step would add 6 dB; the crossfade may add less than 1.
  EXPECT_LT(Decibels(Listen(15)), alone + 1);
  // Nor is a tune that was replaced before it was heard.
  Listen(50);
  mixer->PlayMusic(tune);
  Listen(5);
  mixer->PlayMusic(hum);
  EXPECT_LT(Decibels(Listen(30)), alone + 1);
}

TEST_F(MixerTest, AFanfareStepsTheMusicBackWhileItPlays) {
  mixer->PlayMusic(hum);
  Listen(50);
  // A whole round of the hum, so the level does not depend on where listening began.
  const double full = Decibels(Listen(200));
  // Too quiet to be heard itself.
  mixer->PlayEffect(
      {.group = "Fanfare", .file = File("sounds/Level End.wav"), .volume = 0.001f, .ducksMusic = true});
  Listen(25);
  // Turns the factor into decibels; a factor of one half, for instance, would be about 6 dB less.
  EXPECT_NEAR(Decibels(Listen(100)), full + 20 * std::log10(Backend::Mixer::DUCKED_MUSIC), 1);
  Listen(400);
  EXPECT_NEAR(Decibels(Listen(200)), full, 0.2);
}

TEST_F(MixerTest, ALoopPlaysUntilItsOwnGroupIsFadedAndCopiesDoNotPileUp) {
  // Ten copies in step would be 20 dB louder than one, but the level must match a single hum.
  for (int i = 0; i < 10; ++i) mixer->PlayEffect({.group = "Hum", .file = hum, .loop = true});
  mixer->StopEffects("Other", 0);
  Listen(200);
  SoundFile file(hum);
  const double full = Decibels(file.Read(file.Length()));
  EXPECT_NEAR(Decibels(Listen(200)), full, 0.1);

  mixer->StopEffects("Hum", 2);
  // The mean power of an even fade from 1 to 0 is a third of the full power, which is 4.8 dB less.
  EXPECT_NEAR(Decibels(Listen(200)), full - 4.8, 1);
  Listen(5);
  EXPECT_LT(Decibels(Listen(10)), -90);
  EXPECT_THROW(mixer->PlayEffect({.group = "Text", .file = File("project.yaml")}), std::runtime_error);
}

TEST_F(MixerTest, EverySoundIsAudibleAndLeavesHeadroom) {
  std::vector<std::string> files;
  for (const char* folder : {"sounds/", "takes/"}) {
    for (const std::string& name : Engine::Content().NamesBetween(folder, ".wav"))
      files.push_back(folder + name);
  }
  // Without this, an empty folder would pass unnoticed, as the loop would have nothing to check.
  EXPECT_FALSE(Engine::Content().NamesBetween("takes/", ".wav").empty());
  for (const std::string& name : files) {
    SoundFile file(File(name + ".wav"));
    const Frames frames = file.Read(file.Length());
    EXPECT_GT(Decibels(frames), -32) << name;
    // Compared with silence, the largest difference is the peak; 0.75 is about 2.5 dB below full
    // scale.
    EXPECT_LT(LargestDifference(frames, Frames(frames.size())), 0.75f) << name;
  }
}

}  // namespace
