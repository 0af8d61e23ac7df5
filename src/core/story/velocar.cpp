#include "core/story/components.h"
#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/screen_fade.h"

namespace Vantor {
namespace {

using Engine::Seconds;

// The time car's arrival: sparks, a glow, and the car, which rolls to a stop and opens its door.
class Velocar final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Velocar>& schema) {
    schema.Field("speed", &Velocar::speed, Engine::Positive())
        .Field("idleSpeed", &Velocar::idleSpeed, Engine::Positive())
        .Field("slowDownPoint", &Velocar::slowDownPoint)
        .Field("deceleration", &Velocar::deceleration)
        .Field("stopPoint", &Velocar::stopPoint)
        .Rule("expected a deceleration below the idle speed, or it would never arrive",
              [](auto& self) { return self.deceleration < self.idleSpeed; })
        .Operation("KickIt", &Velocar::KickIt)
        .Operation("ShowCar", &Velocar::ShowCar)
        .Operation("HideCar", &Velocar::HideCar)
        .Operation("ShowGlow", &Velocar::ShowGlow)
        .Operation("HideGlow", &Velocar::HideGlow);
  }

  void KickIt() { Run(Arrive()); }
  void ShowCar() { Show({"Car", "FrontWheel", "RearWheel", "Headlights"}, true); }
  void HideCar() { Show({"Car", "FrontWheel", "RearWheel", "Headlights"}, false); }
  void ShowGlow() { Show({"Glow"}, true); }
  void HideGlow() { Show({"Glow"}, false); }

 private:
  static constexpr float WHEEL_SPEED = 100;  // At which the wheels' clip plays as it is drawn.

  void OnWake() override {
    Engine::ScreenFade::Cover(Engine::BLACK);
    HideCar();
    HideGlow();
  }

  void OnStart() override {
    Engine::ScreenFade::In(Engine::BLACK, 1, 1, [self = Engine::Ref(this)] { self->KickIt(); });
  }

  Engine::Routine Arrive() {
    co_await Seconds(5);
    Part<Engine::ParticleSystem>("ElectricShock").Play();
    co_await Seconds(2);
    ShowCar();
    Run(Drive());
    ShowGlow();
    Part<Engine::Animator>("Glow").SetBool("Glowing", true);
    co_await Seconds(3);
    Part<Engine::Animator>("Glow").SetBool("Glowing", false);
    HideGlow();
  }

  Engine::Routine Drive() {
    SetDriving(true);
    while (Position().x < stopPoint) {
      Object().Move({speed * DeltaTime(), 0});
      for (const char* wheel : {"FrontWheel", "RearWheel"})
        Part<Engine::Animator>(wheel).speed = speed / WHEEL_SPEED;
      if (speed > idleSpeed && Position().x > slowDownPoint) speed -= deceleration;
      co_await Engine::NextFrame();
    }
    SetDriving(false);
    co_await Seconds(1);
    Show({"Headlights"}, false);
    Part<Engine::Animator>("Car").SetBool("DoorAjar", true);
    Engine::ScreenFade::Out(Engine::BLACK, 1, 3);
  }

  void SetDriving(bool driving) {
    Part<Engine::Animator>("Car").SetBool("Driving", driving);
    for (const char* wheel : {"FrontWheel", "RearWheel"})
      Part<Engine::Animator>(wheel).SetBool("Moving", driving);
  }

  void Show(std::initializer_list<const char*> parts, bool shown) {
    for (const char* part : parts) {
      for (const auto& renderer : Object().Find(part)->GetAllInChildren<Engine::Renderer>())
        renderer->SetEnabled(shown);
    }
  }

  template <class T>
  T& Part(const char* name) {
    return *Object().Find(name)->Get<T>();
  }

  float speed = 1, idleSpeed = 1, deceleration = 0;  // The last is taken off in every frame.
  float slowDownPoint = 0, stopPoint = 0;
};

}  // namespace
}  // namespace Vantor

void RegisterVelocar(Engine::Registry& registry) { registry.Add<Vantor::Velocar>("Vantor::Velocar"); }
