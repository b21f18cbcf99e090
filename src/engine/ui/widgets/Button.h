#pragma once

#include "engine/scene/BoundCalls.h"
#include "engine/ui/widgets/Widget.h"

namespace engine {

// A widget that is clicked. The handlers that a template binds run first, and clearing the listeners leaves them be.
//
//   Button: {onClick: SubmitToCart}
class Button final : public Widget {
 public:
  void Describe(Fields& fields) override;

  Event<> onClick;

 private:
  void OnPointerClick(const PointerData& pointer) override;

  BoundCalls bound;
};

}  // namespace engine
