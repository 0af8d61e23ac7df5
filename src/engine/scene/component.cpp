/*
 * Runs a component's life and its calls by name. Refresh() compares what the object's state asks
 * with `awake` and `live`, and fires the callbacks for the difference. Named calls, direct,
 * delayed or wired by content, look the operation up in the type and run it under Guard().
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"

namespace Engine {

void Component::SetEnabled(bool newEnabled) {
  enabled = newEnabled;
  Refresh();
}

void Component::Refresh() {
  if (!awake && object->ActiveInHierarchy()) {
    awake = true;
    Guard([&] { OnWake(); });
  }
  // Worked out after OnWake(), which may itself have changed `enabled` or the object.
  const bool now = enabled && object->ActiveInHierarchy();
  // Stores the new state before the callbacks, so a Refresh() from inside one sees it and does not
  // repeat them.
  if (std::exchange(live, now) == now) return;
  if (live) Scenes().Enlist(*this);
  Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::RefreshAll(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Component::rank);
  for (Component* component : components) component->Refresh();
}

void Component::StopRoutines() { Use<Scheduler>().StopRoutines(*this); }

bool Component::TryCall(std::string_view operation, const Node& argument) {
  const TypeInfo::Operation* found = type->FindOperation(operation);
  Reader reader(object, Scenes().Roots());
  if (found) Guard([&] { found->call(dynamic_cast<void*>(this), argument, reader); });
  // An operation that throws still counts as found; Guard() has logged it.
  return found;
}

void Component::CallNow(std::string_view operation, const Node& argument) {
  if (!TryCall(operation, argument)) Log::Error("{}: no operation '{}'", object->Path(), operation);
}

void Component::CallIn(std::string_view operation, float delay) { CallEvery(operation, delay, 0); }

void Component::CallEvery(std::string_view operation, float delay, float interval) {
  Use<Scheduler>().Start(*this, CallLater(std::string(operation), delay, interval), std::string(operation));
}

// Takes the name by value, so that the coroutine keeps its own copy while it waits.
Routine Component::CallLater(std::string operation, float delay, float interval) {
  do {
    // The first wait is `delay`, later ones `interval`: 2 and 5 call at about 2, 7 and 12. An
    // interval of 0 calls once.
    co_await Wait{{}, Wait::Kind::Call, std::exchange(delay, interval)};
    CallNow(operation);
  } while (interval > 0);
}

void Component::CancelCalls(std::string_view operation) { Use<Scheduler>().StopCalls(*this, operation); }

void Component::Report(const std::exception& failure) const {
  Log::Error("{}: {}", object->Path(), failure.what());
}

void Call::operator()() const { (*this)(argument); }

void Call::operator()(const Node& callersArgument) const {
  if (target) target->Send(operation, callersArgument);
}

void Decode(const Node& node, Call& call, Reader& reader) {
  // Cleared first, so a null node leaves an empty call and no old target.
  call = {};
  if (node.IsNull()) return;
  node.AllowKeys({"on", "call", "with"});
  call.target = node.Find("on") ? reader.Follow(node["on"]) : reader.Owner();
  call.operation = node.Require("call").Text();
  call.argument = node["with"];
  call.target->CheckOperation(node["call"], call.argument, reader);
}

}  // namespace Engine
