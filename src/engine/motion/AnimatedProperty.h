#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

struct PropertyKind;

// Which property of which object a track of a clip drives, by name. Every kind of value travels as a Vec4.
class PropertyPath {
 public:
  // From the keys of the two nodes. Throws when no object could have such a property.
  PropertyPath(const DataNode& object, const DataNode& property);

  Vec4 ReadValue(const DataNode& node) const;
  // True for a property that is either on or off.
  bool IsSwitch() const;

  bool operator==(const PropertyPath& other) const { return object == other.object && place.key == other.place.key; }

 private:
  friend class AnimatedProperty;

  void FindField();

  std::string object;
  DataNode place;  // Its key is the property as written.
  const PropertyKind* kind = nullptr;
  std::string component;  // Empty for a property of the object itself.
  std::string field;
};

// A property path, found below one object. It does nothing once what it drives is gone.
class AnimatedProperty {
 public:
  // What cannot be found is logged with the clip's file and line.
  AnimatedProperty(const PropertyPath& path, SceneObject& root);

  Vec4 Get() const;
  void Set(Vec4 value) const;

 private:
  const PropertyKind* kind;
  Ticket owner;
  void* address = nullptr;
  Component* fieldOwner = nullptr;
};

}  // namespace engine
