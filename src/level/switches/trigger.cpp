/*
 * Fires the receivers of a trigger area when the player enters it, at once or after a delay.
 * OnStart keeps the scene's delay in `_delay`; an entry refills the countdown from it, and
 * OnUpdate fires once that has run out. Both ways end in TriggerIt, which looks its receivers up
 * afresh for each firing.
 */
#include "level/switches/trigger.h"

#include "core/names.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "level/switches/receivers.h"

namespace Vantor {

void Trigger::Describe(Engine::Schema<Trigger>& schema) {
  schema.Field("target", &Trigger::target)
      .Field("targets", &Trigger::targets)
      .Field("scriptName", &Trigger::scriptName)
      .Field("delay", &Trigger::delay, Engine::NotNegative())
      .Field("sound", &Trigger::sound)
      .Field("once", &Trigger::once)
      .Rule("expected 'scriptName' to name a class on 'target' that can be triggered",
            [](auto& self) {
              return !self.target ||
                     !Builder::FindReceivers<ITriggerable>(self.target, self.scriptName, {}).empty();
            })
      .Operation("TriggerIt", &Trigger::TriggerIt);
}

// A second entry while a firing waits starts the wait again.
void Trigger::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag(Tags::PLAYER)) return;
  // The countdown runs on below zero: with a delay of 2, an entry after ten seconds finds it at -8
  // and would fire in the next update if it were not refilled.
  delay = _delay;
  if (_delay == 0) {
    TriggerIt();
  } else {
    wasTriggered = true;
  }
}

void Trigger::OnUpdate() {
  delay -= DeltaTime();
  if (delay > 0 || !wasTriggered) return;
  // Cleared so that one entry gives one firing, as `delay` stays below zero afterwards.
  wasTriggered = false;
  TriggerIt();
}

void Trigger::TriggerIt() {
  // Has to come before the lookup, because it may change the target that SetScripts reads.
  Setup();
  SetScripts();
  if (sound) Engine::Audio().Play("Trigger");
  if (target) {
    if (script) script->Trigger();
  } else {
    for (const auto& receiver : scripts) receiver->Trigger();
  }
  if (once) Object().Destroy();
}

void Trigger::SetScripts() {
  if (target) {
    const auto found = Builder::FindReceivers<ITriggerable>(target, scriptName, {});
    script = found.empty() ? nullptr : found.front();
  } else {
    scripts = Builder::FindReceivers<ITriggerable>(nullptr, scriptName, targets);
  }
}

}  // namespace Vantor
