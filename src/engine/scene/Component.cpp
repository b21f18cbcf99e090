/*
 * Keeps the registry of component types and takes a component through its life. The IfDue methods
 * compare its flags with the state of its object and call a hook only when it is owed. Each sets
 * its flag before the hook, so a hook that comes back here or throws is not run a second time.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::map<std::string_view, ComponentMaker>& Types() {
  // Built on first use, because components register during static initialization, in no set order
  // between source files. The keys only view their names, which must stay alive as long as the
  // map.
  static std::map<std::string_view, ComponentMaker> types;
  return types;
}

}  // namespace

bool RegisterComponent(std::string_view name, ComponentMaker maker) {
  if (!Types().emplace(name, maker).second) throw Error("Two component types are called " + std::string(name));
  return true;
}

ComponentMaker FindComponentType(std::string_view name) {
  const auto found = Types().find(name);
  return found == Types().end() ? nullptr : found->second;
}

std::string Component::TypeName() const { return engine::TypeName(typeid(*this)); }

void Component::SetEnabled(bool on) {
  enabled = on;
  EnableIfDue();
  DisableIfDue();
}

void Component::Destroy() { World::Get().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActiveInHierarchy()) {
    log::Error(TypeName() + " cannot start a routine on the inactive object " + object->Path());
    return {};
  }
  // Set before the start, which already runs the first part of the routine: that part may stop the
  // routines itself.
  hostsRoutines = true;
  return scheduler::Start(GetTicket(), std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(hostsRoutines, false)) scheduler::StopRoutines(GetTicket());
}

void Component::AddCall(std::string name, double delay, double interval, std::function<void()> call) {
  scheduler::AddCall(GetTicket(), std::move(name), delay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) { scheduler::CancelCalls(GetTicket(), name); }
void Component::CancelAllCalls() { scheduler::CancelCalls(GetTicket(), std::nullopt); }

bool Component::Receive(std::string_view operation, const Message& message) {
  const Fields fields = Fields::Of(*this);
  const Fields::Operation* call = fields.FindOperation(operation);
  // An operation that throws still counts as found.
  if (call) Guarded([&] { (*call)(message); });
  return call != nullptr;
}

void Component::CreateIfDue() {
  if (created || tornDown || !object->IsActiveInHierarchy()) return;
  created = true;
  Guarded([this] { OnCreate(); });
}

void Component::EnableIfDue() {
  if (live || !created || tornDown || !enabled || !object->IsActiveInHierarchy()) return;
  live = true;
  World::Get().Enlist(*this);
  Guarded([this] { OnEnable(); });
}

void Component::DisableIfDue() {
  // Comes before the early return, as a disabled component can still host routines.
  if (!object->IsActiveInHierarchy()) StopAllRoutines();
  if (!live || (enabled && !tornDown && object->IsActiveInHierarchy())) return;
  live = false;
  Guarded([this] { OnDisable(); });
}

void Component::TearDown() {
  // Set first, so that DisableIfDue finds the disabling due, and creating or enabling does nothing
  // from here on.
  if (std::exchange(tornDown, true)) return;
  DisableIfDue();
  if (created) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
