/*
 * Turns a number into the keys that type it and has the base class guide the player through them,
 * ending with the ok key. These keys are MQButtons, so their OnUp event counts as the press.
 */
#include "tutorial/walkthroughs/PosCounterGuide.h"

#include "engine/text/Format.h"
#include "foundation/tools/Logging.h"
#include "shopfloor/controls/MQButton.h"

using namespace engine;

ENGINE_COMPONENT(PosCounterGuide);

void PosCounterGuide::StartGuideProcessByFloat(float number) {
  if (number < 0) return GameTool::LogError("Pos机引导：输入数值不能为负数");
  std::vector<std::string> keys;
  // Two decimals are always typed: 12.5 becomes 12.50, and so the keys 1, 2, point, 5, 0 and ok.
  for (const char character : Format("{0:F2}", number)) {
    if (character == '.') {
      keys.emplace_back("function,.");
    } else if (character >= '0' && character <= '9') {
      keys.push_back(fmt::format("num,{}", character));
    } else {
      GameTool::LogWarning(fmt::format("检测到非法字符: {}", character));
    }
  }
  keys.emplace_back("function,ok");
  // Passed as a list, because the key names contain commas themselves and the string form would
  // split them.
  StartGuideProcess(std::move(keys));
}

Event<>* PosCounterGuide::PressOf(const SceneObject& key) const {
  const auto button = key.GetComponent<MQButton>();
  return button ? &button->OnUp : nullptr;
}
