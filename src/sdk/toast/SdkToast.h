#pragma once

#include "sdk/VemloSdk.h"

namespace Vemlo::SdkToast {

// Shows a short message in the channel's way. Answers the toast's id.
inline int Toast(const std::string& text, bool blocksRaycasts, float duration) {
  return VemloSdk::Instance().ShowToast(text, blocksRaycasts, duration);
}

}  // namespace Vemlo::SdkToast
