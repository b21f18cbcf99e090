#pragma once

#include "engine/scene/Component.h"

class PBehaviour;

// What the player can look at and act on. The gaze looks for it on the object that its ray hits.
class ISensedByplayer {
 public:
  virtual void OnLookMe(PBehaviour& player) = 0;
  virtual void OnNotLookMe(PBehaviour& player) = 0;
  // A tap of the function button.
  virtual void OnHandleByPlayer(PBehaviour& player) = 0;
  virtual void OnLongPressHandleByPlayer(PBehaviour& player) = 0;

  // The whole that this is a part of, if that is a T; else this itself, if it is one; else absent.
  template <class T>
  engine::Handle<T> TryGetHandleScript() {
    if (const engine::Handle<T> whole = HandlingOwner().As<T>()) return whole;
    return dynamic_cast<T*>(this);
  }

 protected:
  ~ISensedByplayer() = default;

  // A rack's parts answer with their rack.
  virtual engine::Handle<engine::Component> HandlingOwner() const { return nullptr; }
};
