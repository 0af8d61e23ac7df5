/*
 * Plays sound on a thread of its own, so that the game does not wait while the mixer reads files.
 * Each call becomes a command in a queue, which the thread empties in order before it moves the
 * mixer on. Faults go the other way: the thread stores them, and the next call logs them. One
 * mutex guards the queue, the faults and the silent flag.
 */
#include "backend/audio/speakers.h"

#include <AL/alc.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "backend/audio/mixer.h"
#include "engine/base/log.h"

namespace Backend {
namespace {

constexpr std::chrono::milliseconds TICK{10};
constexpr std::chrono::milliseconds FADING_TICK{2};  // Fades in finer steps.

// Hands each call to a mixer on another thread.
class Speakers final : public Engine::AudioOutput {
 public:
  void PlayEffect(const Effect& effect) override {
    Send([=](Mixer& mixer) { mixer.PlayEffect(effect); });
  }
  void StopEffects(const std::string& group, float fadeSeconds) override {
    Send([=](Mixer& mixer) { mixer.StopEffects(group, fadeSeconds); });
  }
  void PlayMusic(const std::filesystem::path& file) override {
    Send([=](Mixer& mixer) { mixer.PlayMusic(file); });
  }
  void StopMusic() override { Send(&Mixer::StopMusic); }
  void SetMix(const Mix& mix) override {
    Send([=](Mixer& mixer) { mixer.SetMix(mix); });
  }

 private:
  using Command = std::function<void(Mixer&)>;

  void Send(Command command) {
    const std::lock_guard lock(mutex);
    // The log belongs to the main thread.
    for (const std::string& fault : std::exchange(faults, {})) Engine::Log::Warning("{}", fault);
    // With no device nobody empties the queue, so it must not grow.
    if (silent) return;
    commands.push_back(std::move(command));
    sent.notify_one();
  }

  void Run(const std::stop_token& stop) {
    const std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device(alcOpenDevice(nullptr),
                                                                       alcCloseDevice);
    // Declared after the device, so that it is destroyed before the device closes.
    const std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context(
        device ? alcCreateContext(device.get(), nullptr) : nullptr, alcDestroyContext);
    if (context && alcMakeContextCurrent(context.get())) {
      // The mixer lives only inside this call, so its sources and buffers are deleted while the
      // context is still current.
      Serve(stop);
      alcMakeContextCurrent(nullptr);
      return;
    }
    // One lock covers both the flag and the clearing, so that no command slips in between and
    // stays.
    const std::lock_guard lock(mutex);
    silent = true;
    commands.clear();
    faults.emplace_back("No sound device: playing silently");
  }

  void Serve(const std::stop_token& stop) {
    using Clock = std::chrono::steady_clock;
    Mixer mixer;
    for (Clock::time_point last = Clock::now(); !stop.stop_requested();) {
      // A command that throws is lost, but those behind it stay queued. The wait below then
      // returns at once, and they run in the next round.
      try {
        while (const Command command = NextCommand()) command(mixer);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        faults.emplace_back(error.what());
      }
      const Clock::time_point now = Clock::now();
      // The measured time, not the tick, because a command wakes the thread early and a slow one
      // holds it up.
      mixer.Advance(std::chrono::duration<float>(now - std::exchange(last, now)).count());

      std::unique_lock lock(mutex);
      // Ends at a command, a stop request or the tick, whichever is first. The tick is needed even
      // when no calls come, to keep the music's queue full.
      sent.wait_for(lock, stop, mixer.Fading() ? FADING_TICK : TICK, [this] { return !commands.empty(); });
    }
  }

  // Takes one command under the lock and lets go before it runs, so that Send is not held up by a
  // slow one. An empty function means that the queue is empty and ends the caller's loop.
  Command NextCommand() {
    const std::lock_guard lock(mutex);
    if (commands.empty()) return nullptr;
    Command command = std::move(commands.front());
    commands.pop_front();
    return command;
  }

  std::mutex mutex;
  std::condition_variable_any sent;
  std::deque<Command> commands;
  std::vector<std::string> faults;
  bool silent = false;
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};  // Last, so that it ends first.
};

}  // namespace

std::unique_ptr<Engine::AudioOutput> OpenSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace Backend
