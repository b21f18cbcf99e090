#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Something that is drawn in its object's rectangle, below a Canvas or a WorldCanvas. Several on one object are drawn
// in the order in which they are written.
class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;

  // Its alpha fades the whole graphic: border, outline and shadow too.
  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }
  void SetAlpha(float alpha) { color.a = alpha; }

  // Drawn without its colours. This belongs to the widget that cannot be used, and is not copied.
  bool IsGreyed() const { return greyed; }
  void SetGreyed(bool on) { greyed = on; }

  // Also when it is transparent.
  bool CatchesTouches() const { return catchesTouches; }

  // What a layout should give it. Both are cheap to ask every frame.
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;

  // Throws when the object has no Rect.
  RectTransform& GetRect() const;

  // The painter already applies the greying and the colour's alpha.
  virtual void Paint(const Painter& painter) const = 0;

 protected:
  Graphic(Color color, bool catchesTouches) : color(color), catchesTouches(catchesTouches) {}

 private:
  Color color;
  bool greyed = false;
  bool catchesTouches;
};

}  // namespace engine
