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

void Trigger::OnTriggerEnter(Engine::Collider& other) {
  if (!other.HasTag(Tags::PLAYER)) return;
  StopRoutines();
  Run(TriggerSoon());
}

Engine::Routine Trigger::TriggerSoon() {
  if (delay > 0) co_await Engine::Seconds(delay);
  TriggerIt();
}

void Trigger::TriggerIt() {
  Setup();
  SetScripts();
  if (sound) Engine::Audio().Play("Trigger");
  for (const auto& script : scripts) script->Trigger();
  if (once) Object().Destroy();
}

void Trigger::SetScripts() { scripts = Builder::FindReceivers<ITriggerable>(target, scriptName, targets); }

}  // namespace Vantor
