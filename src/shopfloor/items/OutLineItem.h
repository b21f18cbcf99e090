#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class Outline;
}  // namespace engine

// Gives its object an outline that can be lit, held lit and made to pulse. The outline goes round one mesh, unless the
// template names one of its own as `myLight`, which may take in a whole figure.
class OutLineItem : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // Takes the mesh on `meshObject`, or else the first at or below this object. Only the first call counts.
  virtual void OutLineInit(engine::Handle<engine::SceneObject> meshObject);

  // In whatever colour and width it had last.
  virtual void LightUp();
  // Refused while the light is kept.
  virtual void LightDown();
  virtual void CancelKeepLight();
  // Lights it in this look. `needContinue` keeps the light, and `needSet` makes the look the default.
  virtual void SetHightLightShow(engine::Color color, float width, bool needContinue, bool needSet = false);
  void ToggleColorAlphaLoop(bool enable);

  bool IsLit() const;

 protected:
  engine::Color defaultOutLineColor{0, 1, 0};
  float f_defaultOutLineWidth = 10;
  float colorLoopSpeed = 1;  // Radians a second.
  bool needKeepLight = false;
  engine::Handle<engine::Outline> myLight;
  engine::Handle<engine::MeshRenderer> m_Mesh;

 private:
  // Sets the outline up if that is still to do. False for an object that cannot have one.
  bool EnsureOutline();
  engine::Routine ColorAlphaLoopRoutine();

  bool _outLineHasInit = false;
  engine::RoutineHandle colorLoopCoroutine;
};
