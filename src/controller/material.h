#pragma once

#include "engine/scene/component.h"

// Changes the friction and the wall rules of the colliders on its object.
class KzMaterial final : public Engine::Component {
 public:
  enum class BoolValue { Default, True, False };

  struct FloatValue {
    static void Describe(Engine::Schema<FloatValue>& schema) {
      schema.Field("m_override", &FloatValue::m_override).Field("m_value", &FloatValue::m_value);
    }

    bool m_override = false;
    float m_value = 0;
  };

  static void Describe(Engine::Schema<KzMaterial>& schema) {
    schema.Field("m_overrideFriction", &KzMaterial::m_overrideFriction)
        .Field("m_dynFriction", &KzMaterial::m_dynFriction)
        .Field("m_staticFriction", &KzMaterial::m_staticFriction)
        .Field("m_groundBounciness", &KzMaterial::m_groundBounciness)
        .Field("m_wallJump", &KzMaterial::m_wallJump)
        .Field("m_wallSlide", &KzMaterial::m_wallSlide)
        .Field("m_wallFriction", &KzMaterial::m_wallFriction);
  }

  bool m_overrideFriction = false;
  float m_dynFriction = 1;     // While the character pushes to move; below 1 is slippery.
  float m_staticFriction = 1;  // While it does not.
  float m_groundBounciness = 0;
  BoolValue m_wallJump = BoolValue::Default;
  BoolValue m_wallSlide = BoolValue::Default;
  FloatValue m_wallFriction;
};
