#pragma once

#include "engine/scene/component.h"

class KzCharacterController;

// Base for platforms that move by a fixed offset in every frame.
class Platform : public Engine::Component {
 public:
  static void Describe(Engine::Schema<Platform>& schema) { schema.Field("velocity", &Platform::velocity); }

  // Whether it takes over that part of a passenger's motion.
  virtual bool overrideX() const { return false; }
  virtual bool overrideY() const { return false; }
  virtual bool overrideAnimation() const { return false; }
  virtual void DoStart() {}
  virtual void Move() {
    myTransform->SetPosition(myTransform->Position() + myTransform->Rotation() * velocity);
  }
  virtual void DoUpdate() {}
  // What a character that stands on it should become a child of.
  virtual Engine::Ref<Engine::SceneObject> ParentOnStand(KzCharacterController&) { return nullptr; }

  Engine::Vec3 velocity;  // Units a frame, along the object's own axes.
  Engine::Ref<Engine::SceneObject> myTransform;

 private:
  void OnStart() override {
    myTransform = Object();
    DoStart();
  }
  void OnUpdate() override {
    Move();
    DoUpdate();
  }
};

// A Platform that can also act on a contact.
class Platform2D : public Platform {
 public:
  virtual void DoAction(Engine::Collider&, KzCharacterController&) {}
};
