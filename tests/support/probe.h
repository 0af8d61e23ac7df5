/*
 * A component that reports what the engine does to it. Probes write to one shared journal, so the
 * order of events between objects can be checked as well as within one. A test takes the journal
 * out, which empties it, and compares the lines.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "support/scene_test.h"

// What the probes have been told, oldest first.
struct Journal : std::vector<std::string> {};

// Writes its life and its contacts into the journal, as "<object> <event>".
class Probe : public Engine::Component {
 public:
  // The names by which a scene's YAML sets the fields and calls the operations.
  static void Describe(Engine::Schema<Probe>& schema) {
    schema.Field("size", &Probe::size, Engine::Positive())
        .Field("link", &Probe::link)
        .Field("collider", &Probe::collider)
        .Field("action", &Probe::action)
        .Operation("Ping", &Probe::Ping)
        .Operation("Note", &Probe::Note);
  }

  void Ping() { Note("ping"); }
  void Note(const std::string& event) { Engine::Use<Journal>().push_back(Name() + " " + event); }

  float size = 1;
  Engine::Ref<Engine::SceneObject> link;
  Engine::Ref<Engine::Collider> collider;
  Engine::Call action;
  // Set by a test to run its own code in each update; nothing runs while it is empty.
  std::function<void()> onUpdate;
  Engine::Vec2 normal;
  // What can happen in every frame is counted, so that it does not flood the journal.
  int steps = 0, updates = 0, stays = 0;

 private:
  void OnWake() override { Note("wake"); }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void OnPhysicsStep() override { ++steps; }
  void OnUpdate() override {
    ++updates;
    if (onUpdate) onUpdate();
  }
  void OnTriggerEnter(Engine::Collider& other) override { Note("enter " + other.Name()); }
  void OnTriggerStay(Engine::Collider&) override { ++stays; }
  void OnTriggerExit(Engine::Collider& other) override { Note("exit " + other.Name()); }
  void OnCollisionEnter(const Engine::Collision& collision) override {
    Note("hit " + collision.other.Name());
    // Keeps the first contact of the latest hit; a hit without contacts leaves the earlier normal.
    if (!collision.contacts.empty()) normal = collision.contacts[0].normal;
  }
};

class ProbeTest : public SceneTest {
 protected:
  // Must come before a scene that names Probe is loaded.
  ProbeTest() { Register<Probe>("Probe"); }

  std::vector<std::string> TakeJournal() { return std::exchange(Engine::Use<Journal>(), {}); }
  // Loads a scene and forgets its waking.
  void Prepare(const std::string& yaml) {
    Load(yaml);
    TakeJournal();
  }
};
