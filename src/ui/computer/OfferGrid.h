#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// A card for one row of "LicenseCfg", a permit or a service. It shows why it is locked, or its button, or that it is
// owned.
class OfferGrid : public engine::Component {
 public:
  // In the order of the state node's children.
  enum class State { Locked, Buyable, Owned };

  int LID() const { return _LID; }
  const std::string& Ltype() const { return _Ltype; }
  State OnTimeState() const { return onTimeState; }
  engine::Handle<engine::RectTransform> BuyBtnRectTransform() const { return tf_BtnSateNode->GetRect(); }

  virtual void GoBuy() = 0;

 protected:
  // Reads the row and shows it. `lockTextName` is the text that says what is missing.
  void Fill(int buyID, std::string_view lockTextName);
  void SetButtonState(State state);
  void ShowLocked(std::string reasonKey, int figure = 0);
  void ShowLockedByLevel() { ShowLocked("ui.商店.许可证.btn.需求商店等级", _LRequestLevel); }
  // The reason for the payment, for analytics.
  std::string PurchaseScene() const { return _Ltype + "-" + _Lname; }

  int _LID = 0;
  int _LRequestLevel = 0;
  float _LValue = 0;
  std::string _Lname;
  std::string _Ltype;

 private:
  State onTimeState = State::Locked;
  engine::Handle<engine::SceneObject> tf_BtnSateNode;
  engine::Handle<engine::Text> lockText;
};
