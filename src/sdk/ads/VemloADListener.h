#pragma once

#include "sdk/ads/ADResultHandler.h"

namespace Vemlo {

// One hub for each advertisement format. The channel feeds them, not the facade.
//
//   VemloADListener::InterHandler.OnShowSuccess.Add(this, &Policy::OnInterstitialShown);
struct VemloADListener {
  static inline ADResultHandler BannerHandler{"BannerHandler"};
  static inline ADResultHandler VideoHandler{"VideoHandler"};
  static inline ADResultHandler InterHandler{"InterHandler"};
  static inline ADResultHandler BigNativeHandler{"BigNativeHandler"};
  static inline ADResultHandler FloatIconHandler{"FloatIconHandler"};
};

}  // namespace Vemlo
