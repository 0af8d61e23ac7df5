/*
 * Owns the objects and moves the game on frame by frame. Step() fixes the order: delayed calls,
 * physics steps, updates, timed routines, late updates, end-of-frame routines, and only then
 * destruction and scene loading, so that objects queued for destruction last until the frame's
 * callbacks are done. New objects are built by an Assembler, taken over by Adopt() and activated
 * afterwards. Their components pass through the newcomers' list for OnStart() before they join the
 * update lists.
 */
#include "engine/scene/world.h"

#include "engine/content/library.h"
#include "engine/input/input.h"
#include "engine/scene/assembler.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/update_list.h"

namespace Engine {
namespace {

// Lists parents before their children. With `activeOnly`, an inactive object hides its whole
// subtree, where nothing can be active in the hierarchy.
void Flatten(std::span<SceneObject* const> objects, bool activeOnly, std::vector<SceneObject*>& all) {
  for (SceneObject* object : objects) {
    if (activeOnly && !object->ActiveInHierarchy()) continue;
    all.push_back(object);
    Flatten(object->Children(), activeOnly, all);
  }
}

// The first name of the path may match at any depth, not just among the roots. The search is depth
// first and goes on when a match lacks the rest of the path.
Ref<SceneObject> Search(std::span<SceneObject* const> objects, std::string_view path, bool activeOnly) {
  const size_t slash = path.find('/');
  for (SceneObject* object : objects) {
    if (activeOnly && !object->ActiveInHierarchy()) continue;
    if (object->Name() == path.substr(0, slash)) {
      const Ref<SceneObject> found =
          slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
      // SceneObject::Find() also returns inactive objects, hence the second check.
      if (found && (!activeOnly || found->ActiveInHierarchy())) return found;
    }
    if (const auto found = Search(object->Children(), path, activeOnly)) return found;
  }
  return nullptr;
}

std::span<const Node> NumberedScenes() { return Content().Project().Require("scenes").Items(); }

// Each visit of a scene has its own numbers, which do not depend on what was drawn in other scenes.
uint64_t SceneSeed(uint64_t seed, std::string_view scene, uint64_t visit) {
  // Feeding each result into the next makes the order of the letters count. The cast gives the
  // same seed whether char is signed or not.
  for (const char letter : scene) seed = RandomGenerator(seed + static_cast<unsigned char>(letter)).Next();
  return RandomGenerator(seed + visit).Next();
}

}  // namespace

World::World(const std::filesystem::path& contentFolder, uint64_t seed)
    : seed(seed),
      physicsSteps(std::make_unique<UpdateList>(Component::Callback::PhysicsStep, &Component::OnPhysicsStep)),
      updates(std::make_unique<UpdateList>(Component::Callback::Update, &Component::OnUpdate)),
      lateUpdates(std::make_unique<UpdateList>(Component::Callback::LateUpdate, &Component::OnLateUpdate)) {
  if (Detail::service<World>) throw std::logic_error("there is a world already");
  Content().Open(contentFolder);
  // Set last, so that a failure to open the content leaves no pointer to a world that was never
  // finished.
  Detail::service<World> = this;
}

World::~World() {
  while (!roots.empty()) DestroyNow(roots);
  // The objects go first, because their OnDestroy() may still use the services and this world.
  Detail::EndServices();
  Detail::service<World> = nullptr;
}

void World::Step() {
  GameClock& time = Time();
  Scheduler& scheduler = Use<Scheduler>();
  time.BeginFrame();
  scheduler.Advance(time.Delta());
  // Counted down before any callback runs, so a delay set during this frame starts to shrink in
  // the next one, while a delay of 0 is over at the end of this one.
  for (Doom& doom : doomed) doom.secondsLeft -= time.Delta();
  Input().BeginFrame();
  Announce(Phase::FrameStart);
  scheduler.ResumeCalls();

  // The number of steps follows the time scale: at 0.5 one runs every second frame, at 2 two run
  // in each frame, at 0 none.
  while (time.NextPhysicsStep()) {
    StartNewcomers();
    physicsSteps->Run();
    Announce(Phase::PhysicsStep);
  }
  // Repeated before each round of callbacks, so that components made in the previous phase have
  // had OnStart() before their first update.
  StartNewcomers();
  updates->Run();
  scheduler.ResumeTimed();
  Announce(Phase::Animation);
  StartNewcomers();
  lateUpdates->Run();
  scheduler.ResumeAtEndOfFrame();
  Announce(Phase::FrameEnd);

  DestroyDoomed();
  // The request is cleared before loading begins, so one made during the load is not lost.
  if (LoadPending()) LoadSceneNow(std::exchange(requestedScene, {}));
  // Comes after destruction, so that tasks whose owners have just gone are dropped in the same
  // frame.
  scheduler.DropEnded();
}

void World::Subscribe(Phase phase, std::function<void()> action) {
  subscribers[static_cast<size_t>(phase)].push_back(std::move(action));
}

void World::Announce(Phase phase) {
  const auto& actions = subscribers[static_cast<size_t>(phase)];
  for (size_t i = 0; i < actions.size(); ++i) {
    // One try for each action: a failing subscriber is logged and the rest still run.
    try {
      actions[i]();
    } catch (const std::exception& failure) {
      Log::Error("{}: {}", NameOf(phase), failure.what());
    }
  }
}

void World::Enlist(Component& component) {
  // Not started yet, so it waits for StartNewcomers(), which enlists it again with `started` set.
  if (!component.started) return newcomers.push_back(component);
  for (UpdateList* list : {physicsSteps.get(), updates.get(), lateUpdates.get()}) list->Add(component);
}

void World::StartNewcomers() {
  // Repeats because OnStart() may bring in further components.
  while (!newcomers.empty()) {
    std::vector<Component*> batch;
    for (const Ref<Component>& component : std::exchange(newcomers, {})) {
      if (component) batch.push_back(component.Get());
    }
    std::ranges::sort(batch, {}, &Component::rank);
    for (Component* component : batch) {
      // A component that is not live keeps `started` false and can be enlisted again later. One
      // that was listed twice is skipped the second time.
      if (!component->live || std::exchange(component->started, true)) continue;
      component->Guard([&] { component->OnStart(); });
      Enlist(*component);
    }
  }
}

void World::LoadScene(int index) {
  if (index < 0 || index >= std::ssize(NumberedScenes()))
    return Log::Error("no scene has the index {}", index);
  LoadScene(NumberedScenes()[static_cast<size_t>(index)].Text());
}

int World::SceneIndex() const {
  const auto scenes = NumberedScenes();
  const auto found = std::ranges::find(scenes, sceneName, &Node::Text);
  // A scene missing from the project's list has the index -1.
  return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

void World::LoadSceneNow(std::string name) {
  std::vector<SceneObject*> staying, leaving;
  for (SceneObject* root : roots) (root->persistent ? staying : leaving).push_back(root);

  std::optional<Assembler> assembled;
  try {
    const bool known = name == sceneName && sceneDocument.Is(Content().SceneDocument(name));
    auto blueprint = known ? nullptr : std::make_unique<Blueprint>(BlueprintMaker().MakeScene(name));
    // The new scene is assembled while the old one still stands, so a ContentError here leaves the
    // running game as it was. The new blueprint replaces the stored one only after this has
    // worked.
    assembled.emplace((blueprint ? blueprint : sceneBlueprint)->children, staying);
    if (blueprint) sceneBlueprint = std::move(blueprint);
    sceneDocument = Content().SceneDocument(name);
  } catch (const ContentError& failure) {
    return Log::Error("cannot load scene '{}': {}", name, failure.what());
  }

  // The old objects get their OnDestroy() before the scene name, clock and random numbers change.
  DestroyNow(std::move(leaving));
  sceneName = std::move(name);
  Time().Rewind();
  // The count is 0 on the first visit and 1 on the second, so each visit draws from its own seed.
  Random() = RandomGenerator(SceneSeed(seed, sceneName, visits[sceneName]++));

  Adopt(*assembled, nullptr);
  std::vector<Component*> waking;
  // The whole scene is marked active before any component is told, so waking components find the
  // other roots active too.
  for (SceneObject* root : assembled->roots) root->SpreadActive(true, waking);
  Component::RefreshAll(waking);
  Announce(Phase::SceneLoaded);
  StartNewcomers();
}

// Gives each object a slot, reusing freed ones before the storage grows, and links the roots under
// `parent` or into the world's list. Nothing is activated here; that is left to the caller.
void World::Adopt(Assembler& assembled, SceneObject* parent) {
  for (auto& object : assembled.objects) {
    if (freeSlots.empty()) {
      freeSlots.push_back(objects.size());
      objects.emplace_back();
    }
    const size_t slot = object->slot = freeSlots.back();
    freeSlots.pop_back();
    objects[slot] = std::move(object);
  }
  for (SceneObject* root : assembled.roots) {
    root->parent = parent;
    root->Siblings().push_back(root);
    // A pose worked out before the parent was set would lack the parent's share.
    root->InvalidatePose();
  }
}

SceneObject& World::Create(std::string name, Ref<SceneObject> parent) {
  Blueprint empty;
  empty.name = std::move(name);
  Assembler assembled({&empty, 1}, {});
  Adopt(assembled, parent.Get());
  assembled.roots[0]->RefreshActive();
  return *assembled.roots[0];
}

SceneObject& World::Assemble(const Template& source, SceneObject* parent) {
  auto& blueprint = templateBlueprints[source.name];
  // Made on first use and kept by name. If making it throws, the entry stays null and the next
  // call tries again.
  if (!blueprint) blueprint = std::make_unique<Blueprint>(BlueprintMaker().MakeTemplate(source.name));
  Assembler assembled({blueprint.get(), 1}, roots);
  Adopt(assembled, parent);
  return *assembled.roots[0];
}

SceneObject& World::Instantiate(const Template& source, Ref<SceneObject> parent) {
  SceneObject& object = Assemble(source, parent.Get());
  object.RefreshActive();
  return object;
}

SceneObject& World::Instantiate(const Template& source, Vec3 position, Ref<SceneObject> parent) {
  SceneObject& object = Assemble(source, parent.Get());
  // Placed while still inactive, so that components wake at the final position.
  object.SetPosition(position);
  object.RefreshActive();
  return object;
}

void World::DestroyDoomed() {
  // An OnDestroy() may doom further objects; those with no delay go in another round of the same
  // frame.
  for (;;) {
    std::vector<SceneObject*> victims;
    std::erase_if(doomed, [&](const Doom& doom) {
      if (doom.object && doom.secondsLeft <= 0) victims.push_back(doom.object.Get());
      return !doom.object || doom.secondsLeft <= 0;
    });
    if (victims.empty()) return;
    DestroyNow(std::move(victims));
  }
}

// All callbacks run before anything is freed, so that they still find their neighbours.
void World::DestroyNow(std::vector<SceneObject*> victims) {
  // Drops repeats: an object doomed twice is already marked when its second entry is looked at.
  std::erase_if(victims, [](SceneObject* victim) { return std::exchange(victim->dying, true); });
  for (SceneObject* victim : victims) victim->RefreshActive();
  // A victim below another dying object is reached through that one, and would otherwise be freed
  // twice. This needs the marks on all victims to be set first.
  std::erase_if(victims, [](SceneObject* victim) {
    for (SceneObject* above = victim->parent; above; above = above->parent) {
      if (above->dying) return true;
    }
    return false;
  });

  std::vector<SceneObject*> all;
  Flatten(victims, false, all);
  for (SceneObject* object : all) {
    for (size_t i = 0; i < object->components.size(); ++i) {
      Component& component = *object->components[i];
      // Components that never woke get no OnDestroy().
      if (component.awake) component.Guard([&] { component.OnDestroy(); });
    }
  }

  // Listed afresh, because OnDestroy() may have added, moved or detached objects below the
  // victims.
  all.clear();
  Flatten(victims, false, all);
  for (SceneObject* victim : victims) {
    // A surviving parent must not keep a pointer to the freed child.
    if (victim->parent) std::erase(victim->parent->children, victim);
  }
  std::erase_if(roots, [](SceneObject* root) { return root->dying; });
  for (SceneObject* object : all) {
    freeSlots.push_back(object->slot);
    objects[object->slot].reset();
  }
}

Ref<SceneObject> World::Find(std::string_view path) const { return Search(roots, path, true); }
Ref<SceneObject> World::FindEvenInactive(std::string_view path) const { return Search(roots, path, false); }

std::vector<Ref<SceneObject>> World::FindAllTagged(std::string_view tag) const {
  std::vector<Ref<SceneObject>> tagged;
  // Walks active objects only, so tagged objects that are inactive are left out.
  for (SceneObject* object : ActiveObjects()) {
    if (object->HasTag(tag)) tagged.push_back(object);
  }
  return tagged;
}

std::vector<SceneObject*> World::ActiveObjects() const {
  std::vector<SceneObject*> all;
  Flatten(roots, true, all);
  return all;
}

}  // namespace Engine
