#pragma once

#include <string>

#include "engine/ui/widgets/Widget.h"

namespace engine {

class RectTransform;
class Text;

// One line of typing. A tap gives it the keyboard; Enter, Escape or a touch elsewhere ends the edit. Its label is
// aligned to the left and does not wrap; what is too long slides out of the label's parent, which clips it.
//
//   InputField: {label: Text, placeholder: Hint, caret: Caret, characterLimit: 12}
class InputField final : public Widget {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  // Cut to the limit. Only a real change is announced.
  void SetText(const std::string& wanted);
  void SetTextSilently(const std::string& wanted);

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnUpdate() override;
  void OnPointerClick(const PointerData& pointer) override;

  void ReadKeys();
  bool WasTouchedElsewhere() const;
  void EndEdit();
  void Show();

  std::string text;
  int characterLimit = 0;  // 0 for none.
  Handle<Text> label;
  Handle<SceneObject> placeholder;
  Handle<RectTransform> caret;

  bool focused = false;
  double blinkStart = 0;
};

}  // namespace engine
