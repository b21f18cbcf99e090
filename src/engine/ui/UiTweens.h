#pragma once

#include "engine/motion/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Text;

// Tweens of what a screen shows. Each belongs to the component, not to its object: kill it by the component.
namespace tween {

Tween ColorTo(Graphic& graphic, Color color, float seconds);
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FillTo(Image& image, float amount, float seconds);
// Shows ever more of the words, a character at a time. Their rich-text tags take no time and are never cut.
Tween TypeIn(Text& text, std::string words, float seconds);

}  // namespace tween
}  // namespace engine
