/*
 * Passes a click on a usable button to the bound calls, then to the listeners of onClick.
 */
#include "engine/ui/widgets/Button.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("onClick", bound);
}

void Button::OnPointerClick(const PointerData& /*pointer*/) {
  if (!IsUsable()) return;
  bound(Object());
  onClick();
}

}  // namespace engine
