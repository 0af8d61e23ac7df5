#pragma once

#include <vector>

#include "controller/material.h"
#include "engine/physics/physics.h"

class KzCharacterController;

// Moves a character's box with four sets of short rays, and hands the result to its kinematic body as a
// velocity.
class KzCharacterMotor final : public Engine::Component {
 public:
  using Vec2 = Engine::Vec2;

  enum class RayType { Ground, Up, Front, Back };

  // A gap smaller than this is a contact.
  static constexpr float CONTACT_GAP = 0.01f;
  // A ground ray with a gap smaller than this is standing on what it hit.
  static constexpr float STANDING_GAP = 0.1f;
  // Queries look at no more colliders than this.
  static constexpr size_t MAX_HITS = 8;

  struct RayHitInfo {
    Engine::Ref<Engine::Collider> m_collider;
    Engine::Ref<KzMaterial> m_material;
    Vec2 m_normal;
    float m_penetration = 0;  // From the side of the box to the surface; negative inside the box.
  };

  struct CharacterRay2D {
    static void Describe(Engine::Schema<CharacterRay2D>& schema);

    Vec2 m_position;
    float m_penetration = 0;       // From the ray's origin to the side of the box.
    float m_extraDistance = 0.1f;  // Its reach beyond that side.
    RayHitInfo m_hitInfo;          // The closest hit of the last Move().
  };
  using Rays = std::vector<CharacterRay2D>;

  // Lays out each ray set that the scene leaves empty. Rays start on the sides of a scaled copy of the box,
  // so the lowest front ray is also the highest step that the character walks onto.
  struct AutoBuilder {
    static void Describe(Engine::Schema<AutoBuilder>& schema);

    int m_rayCountX = 2;  // Ground and up rays.
    int m_rayCountY = 3;  // Front and back rays.
    float m_extraDistanceFront = 0.1f, m_extraDistanceBack = 0.1f;
    float m_extraDistanceUp = 0.1f, m_extraDistanceDown = 0.1f;
    Vec2 m_rayXBoxScale{0.9f, 0.6f};
    Vec2 m_rayYBoxScale{0, 0.8f};
  };

  static void Describe(Engine::Schema<KzCharacterMotor>& schema);

  // Works out one step. The object itself stays put until physics moves its body.
  void Move();
  void ClearRuntimeValues();
  void Flip();

  Vec2 ProjectOnGround(Vec2 vector) const;
  Vec2 ComputeVelocityOnGround() const { return ProjectOnGround(m_velocity); }
  Rays& RaysOf(RayType type);
  Vec2 DirectionOf(RayType type) const;
  Vec2 GetRayPositionWs(const CharacterRay2D& ray) const;
  Engine::LayerMask BuildRayLayer() const;
  bool IsOneWayGround(const Engine::Collider& collider) const;
  // Triggers and the character's own colliders never block it.
  bool CanBeBlockedBy(const Engine::Collider& collider) const;

  // Ignores the one-way ground underfoot, and tells whether there was any.
  bool IgnoreOnOneWayGround();
  // An entry lasts until RefreshIgnoreColliders() has counted its duration off; for ever if that is 0.
  void AddIgnoreCollider(Engine::Collider& collider, float duration);
  bool IsIgnoredCollider(const Engine::Collider& collider) const;
  void RefreshIgnoreColliders();

  // What the last Move() found within its rays' reach.
  bool TouchGround() const { return m_touchGround; }
  bool TouchHead() const { return m_touchHead; }
  bool TouchFront() const { return m_touchFront; }
  bool TouchBack() const { return m_touchBack; }
  Vec2 GetGroundNormal() const { return m_groundNormal; }
  Vec2 GetGroundNormalLs() const { return m_groundNormalLs; }
  float GetDistanceToGround() const { return m_distToGround; }
  Engine::Ref<Engine::SceneObject> GetGroundGameObject() const { return m_groundGameObject; }

  bool FaceRight() const { return m_faceRight; }
  // 1 when facing right, otherwise -1.
  float Facing() const { return m_faceRight ? 1.0f : -1.0f; }
  Engine::BoxCollider& GetBoxCollider() const { return *m_boxCollider; }
  // Squeezes the rays about a point, to go with a smaller box.
  Vec2 ScaleOffset() const { return m_scaleOffset; }
  void SetScaleOffset(Vec2 offset) { m_scaleOffset = offset; }
  Vec2 Scale() const { return m_scale; }
  void SetScale(Vec2 scale) { m_scale = scale; }

  Rays m_RaysGround, m_RaysUp, m_RaysFront, m_RaysBack;
  Vec2 m_velocity;    // The character's own: without its carrier's, and without being pushed out of surfaces.
  Vec2 m_carrierVel;  // The carrier's velocity at the character in the last step that carried it.
  Engine::LayerMask m_rayLayer = Engine::LayerMask::All().Without(NO_RAYS_LAYER);
  bool m_DrawRays = false;

 private:
  static constexpr int NO_RAYS_LAYER = 2;

  struct IgnoreCollider {
    Engine::Ref<Engine::Collider> m_collider;
    float m_duration = 0, m_curTime = 0;
  };

  // A Move() in progress.
  struct Step {
    float dt;
    Engine::LayerMask layers;
    bool carried = false;  // By a carrier, at `m_carrierVel`.
    Vec2 moved;
    Vec2 imposed;  // The part of the motion that is not the character's own.
  };

  void OnLoad(const Engine::Node& where, Engine::Reader&) override;
  void OnStart() override { ClearRuntimeValues(); }

  void BuildRays();
  // Each moves as far as one set of rays allows, cuts `moveOffset` to that, and tells whether the box has
  // sunk into something on that side; with `correct`, it is pushed back out.
  bool MoveHorizontal(Vec2& moveOffset, bool front, bool correct, Step& step);
  bool MoveVertical(Vec2& moveOffset, bool down, bool correct, Step& step);
  bool Sweep(RayType type, Vec2& moveOffset, bool correct, Step& step);
  void Cast(CharacterRay2D& ray, RayType type, Vec2 direction, float travel, const Step& step);
  bool Stops(const Engine::RayHit& hit, RayType type, Vec2 direction, float gap, KzMaterial* material) const;
  void RecordContact(RayType type, const RayHitInfo* closest);

  bool m_faceRight = true;
  AutoBuilder m_autoBuilder;
  float m_PosErrorMaxVel = 100;  // The fastest that the box is pushed out of a surface.
  float m_allowedPenetration = 0.01f;
  Vec2 m_scaleOffset, m_scale{1, 1};

  Engine::Ref<Engine::BoxCollider> m_boxCollider;
  Engine::Ref<Engine::RigidBody> m_rigidBody;
  Engine::Ref<KzCharacterController> m_character;

  bool m_touchGround = false, m_touchHead = false, m_touchFront = false, m_touchBack = false;
  Vec2 m_groundNormal{0, 1}, m_groundNormalLs{0, 1};
  float m_distToGround = 0;
  Engine::Ref<Engine::SceneObject> m_groundGameObject;
  std::vector<IgnoreCollider> m_ignoreColliders;
};
