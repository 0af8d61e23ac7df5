#pragma once

#include "controller/character_controller.h"
#include "controller/samples/listeners.h"

// Gives a character life, a score and ammunition.
class KzSamplePlayer final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzSamplePlayer>& schema);

  // God mode does not stop the damage, only the knock-back: hazards ask IsGodModeEnabled() first.
  void OnHit(float damage, Engine::Vec2 hitPosition);
  void Kill();
  void AddLife(float life);
  void AddScore(int score);
  void AddAmmo(int ammo, int rangedAttackIndex);
  void RefreshGUI() const;

  Engine::Ref<KzSampleGUI> GetGUI() const { return m_gui; }
  bool IsGodModeEnabled() const { return m_godMode; }
  bool IsDead() const { return m_life <= 0; }

  float m_life = 10;
  int m_score = 0;
  float m_jumpDamage = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Engine::Routine RestartSoon();
  void SetGodMode(bool on);

  int m_scorePerLife = 0;
  float m_godModeTimeWhenHit = 3;
  Engine::Vec2 m_hitImpulse{8, 12};
  float m_waitTimeAfterDie = 0;
  std::string m_animDie;

  Engine::Ref<KzCharacterController> m_player;
  Engine::Ref<Engine::Animator> m_anim;
  Engine::Ref<KzSampleGUI> m_gui;
  bool m_godMode = false;
  float m_godModeTime = 0;    // When the god mode began.
  bool m_refreshGui = false;  // The GUI shows the figures again in the next frame.
};

// Kills the sample player on its object when he falls out of the level.
class KzSampleRestartOnDie final : public Engine::Component {
 public:
  static void Describe(Engine::Schema<KzSampleRestartOnDie>& schema) {
    schema.Field("m_minHeight", &KzSampleRestartOnDie::m_minHeight);
  }

 private:
  void OnStart() override { m_player = Get<KzSamplePlayer>(); }
  void OnUpdate() override;

  float m_minHeight = -100;
  Engine::Ref<KzSamplePlayer> m_player;
};
