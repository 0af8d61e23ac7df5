#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

class Component;
struct Task;

// A timed script: a coroutine that a component starts with Run(). It may wait for any of the things below, or
// for another routine. It outlives its caller, so take its parameters by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        return self.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

  std::coroutine_handle<promise_type> handle;
};

struct Wait : std::suspend_always {
  enum class Kind { GameTime, RealTime, EndOfFrame, Call };

  void await_suspend(std::coroutine_handle<> routine) const;

  Kind kind;
  float seconds;
};

// Scaled game time. Even a wait of 0 lasts until the next frame.
inline Wait Seconds(float seconds) { return {{}, Wait::Kind::GameTime, seconds}; }
// Goes on through a pause.
inline Wait RealSeconds(float seconds) { return {{}, Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
inline Wait EndOfFrame() { return {{}, Wait::Kind::EndOfFrame, 0}; }

// A started routine, for whoever may need to stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

  bool Running() const;
  // A routine that stops itself still goes on to its next wait.
  void Stop();

 private:
  std::weak_ptr<Task> task;
};

// Runs it at once up to its first wait. On an inactive object it does nothing.
RoutineHandle StartRoutine(Component& owner, Routine routine);

}  // namespace Engine
