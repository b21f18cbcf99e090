/*
 * Logs a failed event handler for TriggerEvent, which catches the exception and goes on to the
 * next handler. The exception itself is logged for every event, and an event with exactly two
 * values first gets a message with its name, the handler's position counted from 1, and both value
 * types.
 */
#include "foundation/events/EventController.h"

#include "engine/core/TypeName.h"
#include "engine/text/Format.h"
#include "foundation/tools/Logging.h"

void EventController::LogFailure(std::string_view event, size_t handlerNumber,
                                 std::initializer_list<const std::type_info*> valueTypes, const std::exception& error) {
  // The type arrives as a pointer type, so the last character of its name, the asterisk, is cut
  // off.
  const auto typeName = [&](int index) {
    const std::string pointerName = engine::TypeName(*valueTypes.begin()[index]);
    return pointerName.substr(0, pointerName.size() - 1);
  };
  if (valueTypes.size() == 2) {
    GameTool::LogError("事件控制器",
                       engine::Format("触发事件 {0} 错误，有可能是参数不匹配\n若匹配，则是方法中出现错误\n"
                                      "当前触发的次数【{1}】参数类型 【{2}】【{3}】",
                                      event, handlerNumber, typeName(0), typeName(1)));
  }
  GameTool::LogError(error);
}
