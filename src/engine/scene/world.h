#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/services.h"
#include "engine/content/assets.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Assembler;
class UpdateList;
struct Blueprint;

// The points in a frame at which a service can do its work.
enum class Phase {
  FrameStart,   // The frame's input is known, and nothing has moved yet.
  PhysicsStep,  // After the components' own physics steps.
  Animation,    // After updates and routines.
  FrameEnd,     // After late updates.
  SceneLoaded,  // The new scene has woken, but not started.
};

// All scene objects, and the frame that drives them. There is one at a time; the services end with it.
class World {
 public:
  explicit World(const std::filesystem::path& contentFolder, uint64_t seed = 1);
  ~World();

  // Runs one frame.
  void Step();
  // The action stays for the life of the world, so it must capture only services and weak handles.
  void Subscribe(Phase phase, std::function<void()> action);

  // The scene changes at the end of the frame; the last request wins. If it is broken, the old one stays.
  void LoadScene(std::string_view name) { requestedScene = name; }
  void LoadScene(int index);
  // For use between frames.
  void LoadSceneNow(std::string name);
  bool LoadPending() const { return !requestedScene.empty(); }
  const std::string& SceneName() const { return sceneName; }
  // -1 for a scene that project.yaml does not number.
  int SceneIndex() const;

  const std::vector<SceneObject*>& Roots() const { return roots; }

  SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);
  // The copy wakes at once and starts later, before its first update. Without a position it keeps the
  // template's pose, within the parent if there is one; a position is in the world.
  SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent = nullptr);
  SceneObject& Instantiate(const Template& source, Vec3 position, Ref<SceneObject> parent = nullptr);
  SceneObject& Instantiate(const Template& source, Vec2 position, Ref<SceneObject> parent = nullptr) {
    return Instantiate(source, Vec3(position, 0), parent);
  }

  // The first active object of that name anywhere, or at a path below such an object.
  Ref<SceneObject> Find(std::string_view path) const;
  // The same, but inactive objects count too.
  Ref<SceneObject> FindEvenInactive(std::string_view path) const;
  std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag) const;
  // Components on active objects.
  template <class T>
  std::vector<Ref<T>> FindAll() const;
  template <class T>
  Ref<T> FindFirst() const {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  // Depth first, in scene order.
  std::vector<SceneObject*> ActiveObjects() const;

 private:
  friend class Component;
  friend class SceneObject;

  struct Doom {
    Ref<SceneObject> object;
    double secondsLeft;
  };

  void Announce(Phase phase);
  void Enlist(Component& component);
  void StartNewcomers();
  void Adopt(Assembler& assembled, SceneObject* parent);
  SceneObject& Assemble(const Template& source, SceneObject* parent);
  void DestroyDoomed();
  void DestroyNow(std::vector<SceneObject*> victims);

  uint64_t seed;
  uint64_t componentsMade = 0;
  std::vector<std::unique_ptr<SceneObject>> objects;
  std::vector<size_t> freeSlots;
  std::vector<SceneObject*> roots;
  std::vector<Doom> doomed;
  std::vector<Ref<Component>> newcomers;
  std::unique_ptr<UpdateList> physicsSteps, updates, lateUpdates;
  std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::SceneLoaded) + 1> subscribers;

  std::string sceneName, requestedScene;
  std::map<std::string, uint64_t> visits;
  Node sceneDocument;
  std::unique_ptr<Blueprint> sceneBlueprint;  // Kept, so that a retry loads at once.
  std::map<std::string, std::unique_ptr<Blueprint>> templateBlueprints;
};

inline World& Scenes() { return *Detail::service<World>; }

template <class T>
std::vector<Ref<T>> World::FindAll() const {
  std::vector<Ref<T>> all;
  for (const SceneObject* object : ActiveObjects()) {
    for (const Ref<T>& match : object->GetAll<T>()) all.push_back(match);
  }
  return all;
}

}  // namespace Engine
