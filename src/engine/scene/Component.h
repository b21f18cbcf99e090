#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Callback.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// One behaviour of a scene object. An error in any hook is logged and ends only that call.
class Component : public Tracked {
 public:
  // Lists the members that data sets and a copy carries, and the methods that data may call.
  virtual void Describe(Fields& /*fields*/) {}

  // Not yet available in the constructor.
  SceneObject& Object() const { return *object; }
  std::string TypeName() const;

  template <class T>
  Handle<T> GetComponent() const {
    return object->GetComponent<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool on);
  // True from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return live; }

  // Takes effect at the end of the frame.
  void Destroy();

  // Runs the routine to its first wait at once. It ends when the object is deactivated (not when this component is
  // only disabled), and cannot start on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed calls, in game time, of a lambda or a method. They go on while the object is inactive.
  template <class Call>
  void CallLater(std::string name, double delay, Call call) {
    AddCall(std::move(name), delay, 0, Bound(std::move(call)));
  }
  template <class Call>
  void CallRepeatedly(std::string name, double delay, double interval, Call call) {
    AddCall(std::move(name), delay, interval, Bound(std::move(call)));
  }
  void CancelCalls(std::string_view name);
  void CancelAllCalls();

  // Calls a described operation by name. False when there is none.
  bool Receive(std::string_view operation, const Message& message = {});

  // Described fields were written from outside: by loading, copying or a clip. Runs on templates too.
  virtual void OnFieldsChanged() {}

 protected:
  // Once, when the object is first active: inside the copy or the add, parents before children.
  virtual void OnCreate() {}
  // Each time it becomes active and enabled; after every OnCreate of the same activation.
  virtual void OnEnable() {}
  // Once, before its first step, and so after its creator has filled it in.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // Only after an OnCreate.
  virtual void OnDestroy() {}

  // One that follows what the others do in a step, such as where they moved to, takes its steps after all of theirs.
  virtual bool StepsLast() const { return false; }

  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnQuit() {}

  // The three below run at once, also on inactive objects, and must only take note.
  // The object's world pose changed, perhaps through an ancestor.
  virtual void OnMoved() {}
  // The object or an ancestor has a new parent.
  virtual void OnAncestryChanged() {}
  // A child came, went, changed its place in the order or was switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class SceneObject;
  friend class World;

  enum Step { physicsStep, frameStep, lateStep, stepCount };

  // The steps. Override them like any hook; the ones that are left alone take the component off that step's list.
  virtual void OnFixedUpdate() { wantsStep[physicsStep] = false; }
  virtual void OnUpdate() { wantsStep[frameStep] = false; }
  virtual void OnLateUpdate() { wantsStep[lateStep] = false; }

  template <class Call>
  static Call Bound(Call call) {
    return call;
  }
  template <class Self, class Result>
  auto Bound(Result (Self::*method)()) {
    return [self = static_cast<Self*>(this), method] { (self->*method)(); };
  }
  void AddCall(std::string name, double delay, double interval, std::function<void()> call);

  // Each runs the hooks that the current state calls for, so any of them can be repeated or re-entered.
  void CreateIfDue();
  void EnableIfDue();
  void DisableIfDue();
  void TearDown();

  SceneObject* object = nullptr;
  ComponentMaker maker = nullptr;
  bool enabled = true;
  bool created = false;
  bool live = false;
  bool started = false;
  bool tornDown = false;
  bool hostsRoutines = false;
  bool wantsStep[stepCount] = {true, true, true};
  bool listedForStep[stepCount] = {};
};

// Defined here because it needs the whole of Component.
template <class T>
Handle<T> SceneObject::GetComponent() const {
  for (const auto& component : components) {
    if (T* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

bool RegisterComponent(std::string_view name, ComponentMaker maker);
// Null for a name that no type has.
ComponentMaker FindComponentType(std::string_view name);

// The object that data names, seen from `near`: "." is itself, "name" or "name/below" the closest such object (below
// it first, then below each ancestor in turn), and "asset:path" the root of that template.
SceneObject& ResolveReference(const DataNode& node, SceneObject* near);

// A reference to an object, or to the T on that object.
template <class T>
struct FieldCodec<Handle<T>> {
  static void Read(const DataNode& node, Handle<T>& value, SceneObject* near) {
    if (node.IsEmpty()) {
      value = nullptr;
    } else if constexpr (std::same_as<T, SceneObject>) {
      value = ResolveReference(node, near);
    } else {
      value = ResolveReference(node, near).GetComponent<T>();
      if (!value) node.Fail("'" + node.text + "' has no " + engine::TypeName<T>());
    }
  }
  static void Remap(Handle<T>& value, const Twins& twins) {
    if (Tracked* twin = twins.Of(dynamic_cast<const Tracked*>(value.Get()))) value = dynamic_cast<T*>(twin);
  }
};

template <>
struct MessageArgument<SceneObject> {
  static SceneObject& From(const Message& message) { return *message.sender; }
};

template <std::derived_from<Component> T>
struct MessageArgument<T> {
  static T& From(const Message& message) { return *message.sender->GetComponent<T>(); }
};

}  // namespace engine

// In the type's .cpp file: lets scenes and templates name it.
#define ENGINE_COMPONENT(Type) \
  static const bool registeredComponent##Type = ::engine::RegisterComponent(#Type, &::engine::MakeComponent<Type>)
