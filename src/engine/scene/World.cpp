/*
 * Owns the scene objects and holds handles to their components in lists, for starting and for each
 * step. Enlist fills them; RunStep makes the waiting starts, calls its hook down the lists, then
 * sweeps out what no longer belongs. Doom only queues, and DestroyDoomed later tears down and
 * frees what is due, while a change of scene bypasses that queue.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

World& World::Get() {
  static World world;
  return world;
}

SceneObject& World::NewObject(std::string name) {
  const int id = ++lastInstanceId;
  return *objects.emplace_hint(objects.end(), id, new SceneObject(id, std::move(name)))->second;
}

void World::Enlist(Component& component) {
  if (!component.started) toStart.emplace_back(component);
  for (int step = 0; step < Component::stepCount; ++step) {
    // The flag stays set until the next sweep, so a component switched off and on between two
    // sweeps is not listed twice.
    if (component.wantsStep[step] && !std::exchange(component.listedForStep[step], true)) {
      stepLists[step][component.StepsLast()].emplace_back(component);
    }
  }
}

bool World::IsDoomed(const Component& component) const {
  return std::ranges::any_of(doomedComponents, [&](const auto& doomed) { return doomed == component; }) ||
         std::ranges::any_of(doomedObjects, [&](const Doomed& doomed) {
           return doomed.object && doomed.due <= time::Now() && component.object->IsWithin(*doomed.object);
         });
}

void World::RunStarts() {
  for (size_t i = 0; i < toStart.size(); ++i) {  // A start may add to the list.
    Component* component = toStart[i].Get();
    // What is not live is dropped unstarted, and Enlist can list it again because started is still
    // false. The flag is set before the hook, so a component whose OnStart throws is not started
    // again.
    if (component && component->live && !IsDoomed(*component) && !std::exchange(component->started, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  toStart.clear();
}

void World::RunStep(Component::Step step, void (Component::*hook)()) {
  RunStarts();
  for (auto& list : stepLists[step]) {
    // The count is taken first, so what a hook adds to this list waits for the next run of the
    // step.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
      Component* component = list[i].Get();
      if (component && component->live && component->started) Guarded([&] { (component->*hook)(); });
    }
  }
  for (auto& list : stepLists[step]) {
    std::erase_if(list, [step](const Handle<Component>& component) {
      // The assignment also clears the flag of what is dropped, without which Enlist would never
      // list it again.
      return !component || !(component->listedForStep[step] = component->live && component->wantsStep[step]);
    });
  }
}

void World::Doom(SceneObject& object, float delay) { doomedObjects.push_back({object, time::Now() + delay}); }

void World::DestroyDoomed() {
  // The hooks of one may doom others, so the lists are walked as they grow.
  for (size_t nextComponent = 0, nextObject = 0;;) {
    if (nextComponent < doomedComponents.size()) {
      Component* component = doomedComponents[nextComponent++].Get();
      if (!component) continue;
      component->TearDown();
      auto& siblings = component->object->components;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Held past the erase, so that its destructor runs when the object's list no longer has it.
      const std::unique_ptr<Component> last = std::move(*place);
      siblings.erase(place);
    } else if (nextObject < doomedObjects.size()) {
      const Doomed doomed = doomedObjects[nextObject++];
      if (doomed.object && doomed.due <= time::Now()) DestroyNow(*doomed.object);
    } else {
      break;
    }
  }
  doomedComponents.clear();
  // Those not yet due stay: doomed at 10 with a delay of 2, an object is passed over at 11 and
  // destroyed by the first call from 12 on.
  std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
}

void World::DestroyNow(SceneObject& object) {
  object.dormant = true;
  object.RefreshActive();
  for (const auto& component : object.GetComponentsInChildren<Component>(Search::IncludeInactive))
    component->TearDown();
  object.Link(nullptr);
  Free(object);
}

void World::Free(SceneObject& object) {
  for (SceneObject* child : object.children) Free(*child);
  objects.erase(objects.find(object.instanceId));
}

// All of the scene is switched off before any of it is torn down, and torn down before any of it is gone, so that its
// hooks may still talk to each other.
void World::DestroyScene(bool evenKept) {
  std::vector<SceneObject*> roots;
  for (const auto& [id, object] : objects) {
    // Dormant roots are passed over, among them the new scene that ReplaceScene wakes once the old
    // one is gone.
    if (!object->parent && !object->dormant && (evenKept || !object->keptAcrossScenes)) roots.push_back(object.get());
  }
  const std::vector<Handle<SceneObject>> handles(roots.begin(), roots.end());
  for (SceneObject* root : roots) root->dormant = true;
  SceneObject::RefreshActive(roots);
  for (SceneObject* root : roots) {
    for (const auto& component : root->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
      component->TearDown();
    }
  }
  for (const auto& root : handles) {
    if (root) DestroyNow(*root);
  }
}

void World::ReplaceScene(std::span<SceneObject* const> roots) {
  DestroyScene(false);
  SceneObject::Wake(roots);
}

void World::DestroyEverything() {
  // The kept objects go last, so the hooks of the others can still reach them.
  DestroyScene(false);
  DestroyScene(true);
}

// A list apart from the map, since a hook may create objects and so change the map under a walk.
std::vector<Handle<Component>> World::CreatedComponents() const {
  std::vector<Handle<Component>> all;
  for (const auto& [id, object] : objects) {
    for (const auto& component : object->components) {
      if (component->created) all.emplace_back(*component);
    }
  }
  return all;
}

void World::NotifyBackground(bool inBackground) {
  for (const auto& component : CreatedComponents()) Guarded([&] { component->OnBackground(inBackground); });
}

void World::NotifyQuit() {
  for (const auto& component : CreatedComponents()) Guarded([&] { component->OnQuit(); });
}

}  // namespace engine
