#pragma once

#include "shopfloor/items/BaseItem.h"

// Swallows boxes. Looking at it points the held box at it.
class TrashCan : public BaseItem {
 public:
  static engine::Handle<TrashCan> Find();

  void OnLookMe(PBehaviour& player) override;
  void OnNotLookMe(PBehaviour& player) override;

  // `call` runs when the box is in, a second before it is destroyed.
  void ReceiveTheBox(engine::SceneObject& box, engine::Callback<> call);

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::SceneObject> enterPos;
};
