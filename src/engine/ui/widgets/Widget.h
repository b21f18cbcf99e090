#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

// The base of what the player presses. It dips under a finger and greys out when it cannot be used.
//
//   interactable: false
//   face: Face            what dips; the object itself unless given
//   dipScale: 0.94        the face's scale when it is down; 1 for none
//   dipDepth: 6           how far the face sinks
class Widget : public Component, public PressHandler {
 public:
  void Describe(Fields& fields) override;
  void OnFieldsChanged() override { ShowUsability(); }

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool on);

 protected:
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& /*pointer*/) override { held = false; }
  void OnPointerExit(const PointerData& /*pointer*/) override { held = false; }

  // Interactable, and not inside an opacity group that forbids it.
  bool IsUsable() const;

 private:
  void ShowUsability();
  void SetDip(float amount);

  bool interactable = true;
  Handle<SceneObject> face;
  float dipScale = 0.94f;
  float dipDepth = 0;

  bool greyed = false;
  bool held = false;
  bool sinking = false;
  float dip = 0;  // 0 at rest, 1 fully down.
  Vec3 restScale;
};

}  // namespace engine
