#pragma once

#include <optional>

#include "controller/climbable.h"

// Catches a character within its box's height and carries it up to the top, where it hangs until it is
// released.
class KzLadder final : public KzClimbable {
 public:
  static void Describe(Engine::Schema<KzLadder>& schema);

  void Ready() override;

 private:
  void OnLoad(const Engine::Node& where, Engine::Reader&) override;
  void OnWake() override { m_boxCollider = Get<Engine::BoxCollider>(); }
  void OnStart() override;

  std::string_view Kind() const override { return "Ladder"; }
  const Settings& PlayerSettings() const override;
  bool CanCatch(const Engine::Rect& hero) const override;
  void OnCaught() override;
  void OnReleased() override;
  Engine::Vec2 AnimatedVelocity() const override;

  void UpdateStep() override { UpdateLadder(); }
  void UpdateLadder();
  void HandleExit();

  bool delayedStart = false;  // Otherwise something must call Ready().
  float m_minTimeOnLadder = 0.3f;

  Engine::Ref<Engine::BoxCollider> m_boxCollider;
  // Empty until Ready().
  Engine::Vec2 m_boxMin, m_boxMax;
  // The centre line, from the bottom up.
  Engine::Vec2 m_axisStart, m_axisEnd, m_axisDir;
  float m_axisLength = 0;
  float m_timeOnLadder = 0;
};
