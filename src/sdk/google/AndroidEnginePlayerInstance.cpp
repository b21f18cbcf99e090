#include "sdk/google/AndroidEnginePlayerInstance.h"

#include <array>

#include "engine/text/Format.h"
#include "sdk/DebugLog.h"

namespace Vemlo {
namespace {

using engine::java::Arguments;

// Both by the number of arguments.
constexpr std::array callLines = {
    "Call methodName:{0}",
    "Call methodName:{0}",
    "Call methodName:{0} param1:{1} param2:{2}",
    "Call methodName:{0} param1:{1} param2:{2} param3：{3}",
    "Call methodName:{0} param1:{1} param2:{2} param3：{3} param4：{4}",
};
constexpr std::array callReturnLines = {
    "CallReturn methodName:{0}",
    "CallReturn methodName:{0} param1:{1}",
    "CallReturn methodName:{0} param1:{1}  param2:{2}",
};

std::string Fill(const char* line, const std::string& methodName, const Arguments& arguments) {
  engine::FormatArguments values{methodName};
  for (const auto& argument : arguments) std::visit([&](const auto& value) { values.emplace_back(value); }, argument);
  return engine::FormatWith(line, values);
}

}  // namespace

void AndroidEnginePlayerInstance::CallStatic(const std::string& methodName) const {
  DebugLog("CallStatic methodName:" + methodName);
  runningActivity.GetClass().CallStatic(methodName);
}

void AndroidEnginePlayerInstance::DebugLog(const std::string& log) {
  Vemlo::DebugLog::Log("[AndroidEnginePlayerInstance] " + log);
}

void AndroidEnginePlayerInstance::LogCall(const std::string& methodName, const Arguments& arguments) {
  DebugLog(Fill(callLines.at(arguments.size()), methodName, arguments));
}

void AndroidEnginePlayerInstance::LogCallReturn(const std::string& methodName, const Arguments& arguments) {
  DebugLog(Fill(callReturnLines.at(arguments.size()), methodName, arguments));
}

}  // namespace Vemlo
