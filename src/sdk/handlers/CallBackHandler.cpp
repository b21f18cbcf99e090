#include "sdk/handlers/CallBackHandler.h"

namespace Vemlo {

void CallBackHandler::Run(int64_t callbackId, const std::any& data) {
  if (const auto found = handlers.find(callbackId); found != handlers.end()) found->second->Execute(data);
}

void CallBackHandler::Execute(const std::any& data) {
  const auto ownEntry = handlers.extract(id);  // Keeps this alive to the end of the call.
  OnExecute(data);
}

}  // namespace Vemlo
