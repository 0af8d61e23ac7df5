#pragma once

#include <optional>

#include "controller/input.h"
#include "engine/physics/collider.h"

class KzCharacterController;

// A ledge that a character hangs from until it lets go, jumps or climbs up.
class KzEdgeGrab final : public Engine::Component {
 public:
  enum class Direction { Right, Left };
  enum class ExitType { Inputs, Jump, ClimbExit };

  // Catches a character that passes it while facing the ledge.
  struct GrabInAirDesc {
    static void Describe(Engine::Schema<GrabInAirDesc>& schema);

    bool m_enabled = false;
    Engine::Vec2 m_handle;
    float m_handleRadius = 0.1f;
    std::string m_anim;
  };

  // Taken from above, by holding a button.
  struct GrabFromTopDesc : GrabInAirDesc {
    static void Describe(Engine::Schema<GrabFromTopDesc>& schema);

    KzInputButton m_button;
  };

  struct ExitClimbUpDesc {
    static void Describe(Engine::Schema<ExitClimbUpDesc>& schema);

    bool m_enabled = false;
    KzInputButton m_button;
    std::string m_anim;
    float m_maxExitInput = 1;
    float m_maxExitPower = 0;
    float m_maxExitPowerAnimTime = 0.5f;
  };

  static void Describe(Engine::Schema<KzEdgeGrab>& schema);

  bool TryTakeControl(KzCharacterController& character, const Engine::Collider& touched);
  void ReleaseControl(ExitType exit);

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  Engine::Ref<Engine::Collider> CreateTrigger(const GrabInAirDesc& grab);
  void StartGrab(KzCharacterController& character, const GrabInAirDesc& grab);
  void MatchGrabAnchor();
  // From now on the handle follows the character's animated child, if it has one, from that point.
  void InitPhysAnimation(Engine::Vec2 reference);
  void StartAnimation(const std::string& name);
  void Hang();
  void ClimbUp();
  float GetClampedInput() const;
  float Facing() const { return m_direction == Direction::Right ? 1.0f : -1.0f; }

  Direction m_direction = Direction::Right;  // The way a hanging character faces.
  GrabInAirDesc m_grabInAir;
  GrabFromTopDesc m_grabFromTop;
  ExitClimbUpDesc m_exitClimbUp;
  float m_inputExitFront = 1, m_inputExitBack = 1, m_inputExitDown = 0.5f;
  bool m_jumpExit = true;
  Engine::Vec2 m_jumpExitPower{4, 15};
  float m_minGrabTime = 0.1f;

  Engine::Ref<Engine::Collider> m_colliderAligned, m_colliderFromTop;
  Engine::Ref<KzCharacterController> m_controlled;
  float m_grabTime = 0;
  std::optional<float> m_releaseTime;
  bool m_isClimbUpExit = false;
  float m_curExitPower = 0;
  Engine::Vec2 m_curGrabHandle;
  bool m_bPhysicAnim = false;
  Engine::Vec2 m_initPhysicAnimPos;
};

// The sensor through which a character finds ledges.
class KzEdgeGrabTrigger final : public Engine::Component {
 public:
  static Engine::SceneObject& CreateSensor(KzCharacterController& character);

  void SetCharacter(KzCharacterController& character);

 private:
  void OnTriggerEnter(Engine::Collider& other) override { HandleEdgeGrab(other); }
  void OnTriggerStay(Engine::Collider& other) override { HandleEdgeGrab(other); }

  void HandleEdgeGrab(Engine::Collider& other);

  Engine::Ref<KzCharacterController> m_character;
};
