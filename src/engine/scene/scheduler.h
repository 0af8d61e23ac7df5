#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

// A routine in progress.
struct Task {
  Routine routine;
  Ref<Component> owner;
  std::string call;  // The operation's name, when it is a delayed call.
  std::coroutine_handle<> waiting;
  Wait::Kind kind = Wait::Kind::GameTime;
  double secondsLeft = 0;
  int64_t waitFrame = 0;
  bool ended = false;
};

// Resumes routines and delayed calls when their waits are over, oldest first.
class Scheduler {
 public:
  RoutineHandle Start(Component& owner, Routine routine, std::string call = {});
  void Suspend(std::coroutine_handle<> routine, const Wait& wait);
  void StopRoutines(const Component& owner);
  // An empty name stops them all.
  void StopCalls(const Component& owner, std::string_view call);

  void Advance(float deltaTime);
  void ResumeCalls();
  void ResumeTimed();
  void ResumeAtEndOfFrame();
  void DropEnded();

 private:
  template <class Due>
  void ResumeIf(Due due);
  void Resume(Task& task);

  std::vector<std::shared_ptr<Task>> tasks;
  Task* current = nullptr;
};

}  // namespace Engine
