#pragma once

#include "sdk/base/ChannelAds.h"
#include "sdk/base/ChannelAnalytics.h"
#include "sdk/base/ChannelDevice.h"
#include "sdk/base/ChannelNetwork.h"
#include "sdk/base/ChannelServices.h"
#include "sdk/base/ChannelSocial.h"

namespace Vemlo {

// The base of every channel class. Its operations come by subject from the classes below, each with a default that
// lets the game's flows end; a channel overrides what its platform offers, and names itself with VEMLO_CHANNEL.
class BaseSdk : public ChannelAds,
                public ChannelAnalytics,
                public ChannelDevice,
                public ChannelNetwork,
                public ChannelServices,
                public ChannelSocial {
 public:
  // Once, before any other operation. If it throws, the game goes on without a channel.
  virtual void OnCreate() = 0;
  virtual void InitSdk(Action success, Action fail) = 0;
};

}  // namespace Vemlo
