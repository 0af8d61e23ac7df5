/*
 * Plays a scripted arrival in which a timed routine and the frame update share the work. The scene
 * starts covered with the parts unseen; the fade in leads to KickIt, whose routine times the
 * sparks and the glow, then clears `stalled` to let OnUpdate roll the car. OnUpdate slows it past
 * one point and at another sets `stalled` again, opens the door and fades the scene out.
 */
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
  static constexpr float WHEEL_SPEED = 100;    // At which the wheels' clip plays as it is drawn.
  static constexpr float EXIT_FADE_DELAY = 4;  // A second after the stop, and three more.

  void OnWake() override {
    Engine::ScreenFade::Cover(Engine::BLACK);
    HideCar();
    HideGlow();
  }

  void OnStart() override {
    car = Part<Engine::Animator>("Car");
    frontWheel = Part<Engine::Animator>("FrontWheel");
    rearWheel = Part<Engine::Animator>("RearWheel");
    glow = Part<Engine::Animator>("Glow");
    electricity = Part<Engine::ParticleSystem>("ElectricShock");
    Engine::ScreenFade::In(Engine::BLACK, 1, 1, [self = Engine::Ref(this)] { self->KickIt(); });
  }

  void OnUpdate() override {
    // True until Arrive releases the car and again after the stop, so the car moves only in
    // between.
    if (stalled) return;
    if (Position().x >= stopPoint) {
      speed = 0;
      // Set along with the stop, so that the door and the fade are started once and not in every
      // later frame.
      stalled = true;
      Run(OpenDoor());
      Engine::ScreenFade::Out(Engine::BLACK, 1, EXIT_FADE_DELAY);
      return;
    }
    Object().Move({speed * DeltaTime(), 0});
    // Keeps the wheels in step with the car: at a speed of 50 their clips play at half rate.
    frontWheel->speed = rearWheel->speed = speed / WHEEL_SPEED;
    // The last cut may end below idleSpeed, but by less than one deceleration. With an idle speed
    // of 10 and a deceleration of 4, a speed of 10.2 drops to 6.2 and stays there. As the
    // deceleration is below the idle speed, the result stays above zero and the car still reaches
    // stopPoint.
    if (speed > idleSpeed && Position().x > slowDownPoint) speed -= deceleration;
  }

  // Sparks come after 5 seconds, car and glow after 7, and the glow goes after 10. The car is
  // already rolling during those last three seconds.
  Engine::Routine Arrive() {
    co_await Seconds(5);
    electricity->Play();
    co_await Seconds(2);
    ShowGlow();
    ShowCar();
    glow->SetBool("Glowing", true);
    // Comes after ShowCar, so that the car is visible before OnUpdate starts to move it.
    stalled = false;
    SetDriving(true);
    co_await Seconds(3);
    glow->SetBool("Glowing", false);
    HideGlow();
  }

  Engine::Routine OpenDoor() {
    SetDriving(false);
    co_await Seconds(1);
    Show({"Headlights"}, false);
    car->SetBool("DoorAjar", true);
  }

  void SetDriving(bool driving) {
    car->SetBool("Driving", driving);
    frontWheel->SetBool("Moving", driving);
    rearWheel->SetBool("Moving", driving);
  }

  // Switches the renderers and not the objects, so hidden parts stay active. Each name has to be
  // found under this object, since the result is used untested; the same goes for Part.
  void Show(std::initializer_list<const char*> parts, bool shown) {
    for (const char* part : parts) {
      for (const auto& renderer : Object().Find(part)->GetAllInChildren<Engine::Renderer>())
        renderer->SetEnabled(shown);
    }
  }

  template <class T>
  Engine::Ref<T> Part(const char* name) {
    return Object().Find(name)->Get<T>();
  }

  // The speed is both the scene's starting value and the running one: OnUpdate lowers it and
  // leaves it at 0 after the stop.
  float speed = 1, idleSpeed = 1, deceleration = 0;  // The last is taken off in every frame.
  float slowDownPoint = 0, stopPoint = 0;
  Engine::Ref<Engine::Animator> car, frontWheel, rearWheel, glow;
  Engine::Ref<Engine::ParticleSystem> electricity;
  bool stalled = true;
};

}  // namespace
}  // namespace Vantor

void RegisterVelocar(Engine::Registry& registry) { registry.Add<Vantor::Velocar>("Vantor::Velocar"); }
