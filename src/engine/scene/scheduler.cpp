/*
 * Drives coroutines by way of tasks. Awaiting a Wait stores the suspended coroutine and its wait
 * in the current task; Advance() then counts the wait down once a frame, and the Resume methods,
 * called at different points of World::Step(), continue the tasks that are due. Stopping only sets
 * a flag, and DropEnded() frees the task at the end of the frame.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/component.h"

namespace Engine {
namespace {

// Without it, float rounding would make a wait of a whole number of frames last one more.
constexpr double WAIT_SHORTENING = 1 - 1e-6;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const { Use<Scheduler>().Suspend(routine, *this); }

bool RoutineHandle::Running() const {
  const auto running = task.lock();
  return running && !running->ended && running->owner;
}

// Only marks the task, because the routine may be stopping itself and its coroutine frame must
// outlast the call.
void RoutineHandle::Stop() {
  if (const auto running = task.lock()) running->ended = true;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return owner.Object().ActiveInHierarchy() ? Use<Scheduler>().Start(owner, std::move(routine))
                                            : RoutineHandle();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string call) {
  // Taken first, since moving the routine empties its handle.
  const std::coroutine_handle<> start = routine.handle;
  const auto task = std::make_shared<Task>(Task{std::move(routine), owner, std::move(call), start});
  tasks.push_back(task);
  Resume(*task);
  return RoutineHandle(task);
}

void Scheduler::Suspend(std::coroutine_handle<> routine, const Wait& wait) {
  // This may be a routine nested in the task's own; when it finishes, it hands control to its
  // caller.
  current->waiting = routine;
  current->kind = wait.kind;
  // Three frames are 0.05 s, stored as 0.04999995, so a sum of three steps that rounds to slightly
  // below 0.05 still ends the wait.
  current->secondsLeft = wait.seconds * WAIT_SHORTENING;
  current->waitFrame = Time().Frame();
}

void Scheduler::StopRoutines(const Component& owner) {
  for (const auto& task : tasks) task->ended |= task->owner == &owner && task->call.empty();
}

void Scheduler::StopCalls(const Component& owner, std::string_view call) {
  for (const auto& task : tasks) {
    task->ended |= task->owner == &owner && !task->call.empty() && (call.empty() || task->call == call);
  }
}

void Scheduler::Advance(float deltaTime) {
  // Real-time waits lose a full step even when the game time is scaled to 0.
  for (const auto& task : tasks)
    task->secondsLeft -= task->kind == Wait::Kind::RealTime ? STEP_TIME : deltaTime;
}

void Scheduler::ResumeCalls() {
  ResumeIf([](const Task& task) { return task.kind == Wait::Kind::Call; });
}

void Scheduler::ResumeTimed() {
  ResumeIf([frame = Time().Frame()](const Task& task) {
    // A delayed call may come due in the frame that made it. Other timed waits need a later frame,
    // even with 0 seconds.
    return task.kind == Wait::Kind::Call || (task.kind != Wait::Kind::EndOfFrame && task.waitFrame != frame);
  });
}

void Scheduler::ResumeAtEndOfFrame() {
  ResumeIf([](const Task& task) { return task.kind == Wait::Kind::EndOfFrame; });
}

void Scheduler::DropEnded() {
  std::erase_if(tasks, [](const auto& task) { return task->ended || !task->owner; });
}

template <class Due>
void Scheduler::ResumeIf(Due due) {
  // The count is fixed beforehand: tasks started during the loop have already run to their first
  // wait. Growth of the vector does not move the Task objects themselves.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    Task& task = *tasks[i];
    if (task.secondsLeft <= 0 && !task.ended && task.owner && due(task)) Resume(task);
  }
}

void Scheduler::Resume(Task& task) {
  // A routine may start another one while it runs, so the outer task is put back afterwards.
  Task* const outer = std::exchange(current, &task);
  task.waiting.resume();
  current = outer;
  if (!task.routine.handle.done()) return;
  task.ended = true;
  // Rethrows, inside the owner's Guard(), an exception that ended the routine.
  task.owner->Guard([&] { task.routine.await_resume(); });
}

}  // namespace Engine
