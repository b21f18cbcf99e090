#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Owns every scene object and takes the components through their steps. It belongs to the frame loop; the game has no
// need of it.
class World {
 public:
  static World& Get();

  // By instance id, and so in order of creation. Templates are among them.
  const std::map<int, std::unique_ptr<SceneObject>>& Objects() const { return objects; }

  void RunPhysicsSteps() { RunStep(Component::physicsStep, &Component::OnFixedUpdate); }
  void RunFrameSteps() { RunStep(Component::frameStep, &Component::OnUpdate); }
  void RunLateSteps() { RunStep(Component::lateStep, &Component::OnLateUpdate); }
  void DestroyDoomed();

  // Destroys all that is not kept across scenes, then activates the given dormant objects together.
  void ReplaceScene(std::span<SceneObject* const> roots);
  void NotifyBackground(bool inBackground);
  void NotifyQuit();
  void DestroyEverything();

 private:
  friend class Component;
  friend class ObjectReader;
  friend class SceneObject;

  struct Doomed {
    Handle<SceneObject> object;
    double due;
  };

  SceneObject& NewObject(std::string name);
  void Enlist(Component& component);
  void Doom(SceneObject& object, float delay);
  void Doom(Component& component) { doomedComponents.emplace_back(component); }

  bool IsDoomed(const Component& component) const;
  void RunStarts();
  void RunStep(Component::Step step, void (Component::*hook)());
  std::vector<Handle<Component>> CreatedComponents() const;
  void DestroyScene(bool evenKept);
  void DestroyNow(SceneObject& object);
  void Free(SceneObject& object);

  std::map<int, std::unique_ptr<SceneObject>> objects;
  int lastInstanceId = 0;
  std::vector<Handle<Component>> toStart;
  // In each step, the ordinary ones first and then those that step last, each group in the order of enlisting.
  std::vector<Handle<Component>> stepLists[Component::stepCount][2];
  std::vector<Doomed> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
};

}  // namespace engine
