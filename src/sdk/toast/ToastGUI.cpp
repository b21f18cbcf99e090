/*
 * Shows toasts through a single object that is made from a template on first use and kept across
 * scenes. ShowToast sets the text and the time, lays the band out and switches the object on.
 * OnUpdate counts the time down, switches the object off at the end and repeats the layout when
 * the screen's size has changed.
 */
#include "sdk/toast/ToastGUI.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Vemlo {
namespace {

// Must run from large to small, because LayOut stops at the first size that fits. If none does,
// the last one stays.
constexpr float fontSizeOptions[] = {118, 102, 96, 80, 64, 48, 32, 24};
constexpr float bandShareOfScreen = 0.8f;
constexpr float narrowestBand = 600;
constexpr float widestBand = 1920;
constexpr float textShareOfBand = 0.8f;
constexpr float textPadding = 2;
constexpr float bandHeightBeyondText = 44;

}  // namespace

ENGINE_COMPONENT(ToastGUI);

ToastGUI& ToastGUI::Instance() {
  static engine::Handle<ToastGUI> instance;
  // Tested at each call, so a handle that has become empty leads to a new object.
  if (!instance) {
    engine::SceneObject& object = engine::Instantiate("VemloEngineTool/Toast");
    object.SetName("VEMLO_TOAST_GUI");
    object.KeepAcrossScenes();
    instance = object.GetComponent<ToastGUI>();
  }
  return *instance;
}

void ToastGUI::Describe(engine::Fields& fields) {
  fields("band", band);
  fields("label", label);
}

int ToastGUI::ShowToast(const std::string& content, float duration) {
  label->SetText(content);
  secondsLeft = duration;
  // Comes after SetText, since the font size depends on the width of the new text.
  LayOut();
  Object().SetActive(true);
  return ++popUpId;
}

void ToastGUI::OnUpdate() {
  if (laidOutFor != engine::Vec2(engine::platform::ScreenSize())) LayOut();
  secondsLeft -= engine::time::RealDelta();
  // Needs less than zero, so a toast with a duration of 0 still appears until time has moved on.
  if (secondsLeft < 0) Object().SetActive(false);
}

void ToastGUI::LayOut() {
  laidOutFor = engine::platform::ScreenSize();
  GetComponent<engine::Canvas>()->SetReference(laidOutFor);
  // A screen 1000 wide gives a band of 800; 500 gives 600, the least, and 3000 gives 1920, the
  // most.
  const float bandWidth = std::clamp(laidOutFor.x * bandShareOfScreen, narrowestBand, widestBand);

  engine::Vec2 textSize;
  for (const float fontSize : fontSizeOptions) {
    label->SetFontSize(fontSize);
    const float width = label->PreferredWidth();
    // The padding counts on both sides, adding 4 to width and height. In a band of 800 the limit
    // is 640, so a label 630 wide fits with 634, while one of 640 makes 644 and moves on to the
    // next smaller font.
    textSize = engine::Vec2(width, label->PreferredHeight(width)) + 2 * textPadding;
    if (textSize.x < bandWidth * textShareOfBand) break;
  }
  label->GetRect().SetSize(textSize);
  band->GetRect()->SetSize({bandWidth, textSize.y + bandHeightBeyondText});
}

}  // namespace Vemlo
