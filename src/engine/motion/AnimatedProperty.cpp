/*
 * Reads and writes a named property of a scene object, its rectangle or one of its components as a
 * Vec4. PropertyPath resolves the name once to a PropertyKind, a row of function pointers in one
 * of two constant tables, and needs no object for that. AnimatedProperty then finds the object
 * below a root and keeps the address that the row works on. A ticket tells whether that address
 * may still be used, so it is asked before each access.
 */
#include "engine/motion/AnimatedProperty.h"

#include "engine/scene/RectTransform.h"

namespace engine {

// One row of the tables below. `address` is a scene object, a rectangle or a field.
struct PropertyKind {
  // The C++ type of the value. FindField picks the row for a component's field by it.
  const std::type_info* type;
  Vec4 (*read)(const DataNode& node);
  // The address is cast without a check, so it must point to the very type that the row was made
  // for.
  Vec4 (*get)(const void* address);
  void (*set)(void* address, Vec4 value);
  bool onRect = false;
};

namespace {

// Fills all four parts, of which Unpack reads only x. A bool comes through here too, as 0 or 1.
Vec4 Pack(float value) { return Vec4(value); }
Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
Vec4 Pack(Vec3 value) { return {value, 0}; }
Vec4 Pack(Vec4 value) { return value; }
Vec4 Pack(Color value) { return value.ToVec4(); }

template <class T>
T Unpack(Vec4 value) {
  if constexpr (std::same_as<T, bool>) {
    // A curve between off and on passes through fractions: 0.5 is still off, 0.51 is on.
    return value.x > 0.5f;
  } else if constexpr (std::same_as<T, float>) {
    return value.x;
  } else if constexpr (std::same_as<T, Color>) {
    return Color::FromVec4(value);
  } else {
    // Drops the parts that T lacks: a Vec2 keeps x and y.
    return T(value);
  }
}

template <class T>
PropertyKind FieldKind() {
  return {&typeid(T), [](const DataNode& node) { return Pack(Read<T>(node)); },
          [](const void* address) { return Pack(*static_cast<const T*>(address)); },
          [](void* address, Vec4 value) { *static_cast<T*>(address) = Unpack<T>(value); }};
}

template <class Owner, auto Get, auto Set>
PropertyKind OwnKind() {
  using T = std::invoke_result_t<decltype(Get), const Owner&>;
  // Getter and setter are template arguments, not captures, so these lambdas still convert to
  // plain function pointers.
  return {&typeid(T), FieldKind<T>().read,
          [](const void* address) { return Pack(std::invoke(Get, *static_cast<const Owner*>(address))); },
          [](void* address, Vec4 value) { std::invoke(Set, *static_cast<Owner*>(address), Unpack<T>(value)); },
          std::same_as<Owner, RectTransform>};
}

// Within -180 to 180, as clips write them.
Vec3 SignedAngles(const SceneObject& object) { return glm::mod(object.LocalEuler() + 180.0f, 360.0f) - 180.0f; }

// These names go ahead of any Component.field. "turn" is read through SignedAngles, so 350 degrees
// comes out as (350 + 180) mod 360 - 180 = -10, and exactly 180 as -180.
const std::map<std::string, PropertyKind> ownKinds = {
    {"at", OwnKind<SceneObject, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>()},
    {"turn", OwnKind<SceneObject, &SignedAngles, &SceneObject::SetLocalEuler>()},
    {"scale", OwnKind<SceneObject, &SceneObject::LocalScale, &SceneObject::SetLocalScale>()},
    {"active", OwnKind<SceneObject, &SceneObject::IsActiveSelf, &SceneObject::SetActive>()},
    {"anchored", OwnKind<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>()},
    {"size", OwnKind<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>()},
};

// A component's field can be animated only if its type is among these.
const std::array fieldKinds = {FieldKind<bool>(), FieldKind<float>(), FieldKind<Vec2>(),
                               FieldKind<Vec3>(), FieldKind<Vec4>(),  FieldKind<Color>()};

Handle<SceneObject> FindBelow(SceneObject& root, const std::string& name) {
  if (name == ".") return root;
  const Handle<SceneObject> child = root.FindChild(name);
  return child ? child : root.FindDescendant(name);
}

Component* FindComponent(const SceneObject& object, const std::string& typeName) {
  // A throwaway component supplies the type to compare with. The match is exact, so a derived
  // component does not count, and the first match wins. The maker is called unchecked, because
  // FindField has already refused unknown type names.
  const std::unique_ptr<Component> sample = FindComponentType(typeName)();
  const Component& wanted = *sample;
  for (const auto& component : object.ComponentView()) {
    if (Component& candidate = *component; typeid(candidate) == typeid(wanted)) return &candidate;
  }
  return nullptr;
}

}  // namespace

PropertyPath::PropertyPath(const DataNode& object, const DataNode& property)
    : object(object.key), place{.key = property.key, .file = property.file, .line = property.line} {
  if (const auto own = ownKinds.find(place.key); own != ownKinds.end()) {
    kind = &own->second;
  } else {
    FindField();
  }
}

void PropertyPath::FindField() {
  const size_t dot = place.key.find('.');
  // "Lamp.power" gives the component "Lamp" and the field "power". Without a dot the whole key
  // lands here, and the check below refuses it even if a component has that name.
  component = place.key.substr(0, dot);
  const ComponentMaker maker = FindComponentType(component);
  if (!maker || dot == std::string::npos) place.Fail("'" + place.key + "' is no property and no Component.field");

  field = place.key.substr(dot + 1);
  // Fields are described by an instance, so one is made just to learn the field's type. Only the
  // names and the table row outlive it.
  const std::unique_ptr<Component> sample = maker();
  const Fields fields = Fields::Of(*sample);
  const Fields::Field* described = fields.Find(field);
  for (const PropertyKind& candidate : fieldKinds) {
    if (described && *candidate.type == *described->type) kind = &candidate;
  }
  if (!kind) place.Fail(component + " has no number, vector, colour or switch '" + field + "'");
}

Vec4 PropertyPath::ReadValue(const DataNode& node) const { return kind->read(node); }

bool PropertyPath::IsSwitch() const { return *kind->type == typeid(bool); }

AnimatedProperty::AnimatedProperty(const PropertyPath& path, SceneObject& root) : kind(path.kind) {
  // Every branch sets `owner` last. After a failure it is still the default ticket, which Get and
  // Set ask before they touch `address`.
  Guarded([&] {
    const Handle<SceneObject> object = FindBelow(root, path.object);
    if (!object) path.place.Fail(root.Path() + " has no '" + path.object + "'");

    if (!path.component.empty()) {
      fieldOwner = FindComponent(*object, path.component);
      if (!fieldOwner) path.place.Fail(object->Path() + " has no " + path.component);
      // The path found this field in a sample of the same type, so the lookup is not checked
      // again.
      address = Fields::Of(*fieldOwner).Find(path.field)->address;
      // The ticket is the component's own, since the address lies inside the component and not in
      // its object.
      owner = fieldOwner->GetTicket();
    } else if (kind->onRect) {
      if (!object->GetRect()) path.place.Fail(object->Path() + " has no Rect");
      address = object->GetRect().Get();
      owner = object->GetRect().GetTicket();
    } else {
      address = object.Get();
      owner = object.GetTicket();
    }
  });
}

Vec4 AnimatedProperty::Get() const { return owner.IsAlive() ? kind->get(address) : Vec4(); }

void AnimatedProperty::Set(Vec4 value) const {
  if (!owner.IsAlive()) return;
  kind->set(address, value);
  // A field is written straight into memory, so the component has to be told. The object's own
  // properties go through their setters instead.
  if (fieldOwner) fieldOwner->OnFieldsChanged();
}

}  // namespace engine
