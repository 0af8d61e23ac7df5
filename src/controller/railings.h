#pragma once

#include <optional>
#include <vector>

#include "controller/climbable.h"

// Catches a character that is wholly inside one of its boxes, and lets it climb about them in any direction.
class KzRailings final : public KzClimbable {
 public:
  // One box of the grid, in world space.
  struct Box {
    Engine::Vec2 m_min, m_max;
  };

  static void Describe(Engine::Schema<KzRailings>& schema);

  void Ready() override;
  bool IsInside() const { return m_player && m_motor && CanCatch(ComputeHeroBox()); }
  // How fast the character may go toward each side without leaving the boxes; nothing once it is outside them
  // all.
  std::optional<float> ComputeMaxMoveUp() const;
  std::optional<float> ComputeMaxMoveDown() const;
  std::optional<float> ComputeMaxMoveRight() const;
  std::optional<float> ComputeMaxMoveLeft() const;

 private:
  void OnStart() override;

  std::string_view Kind() const override { return "Railings"; }
  const Settings& PlayerSettings() const override;
  bool CanCatch(const Engine::Rect& hero) const override;
  void OnCaught() override;
  void OnReleased() override;
  Engine::Vec2 AnimatedVelocity() const override;

  void UpdateStep() override { UpdateRailings(); }
  void UpdateRailings();
  void HandleExit();
  std::optional<float> ComputeMaxMove(Engine::Vec2 side) const;

  bool bornReady = false;
  float m_maxMoveTolerance = 0.1f;

  std::vector<Box> m_boxes;
};
