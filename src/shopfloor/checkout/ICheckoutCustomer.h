#pragma once

// Somebody in the queue, as the checkout sees it. To be implemented by a component, which leaves the queue by itself
// when it is destroyed.
class ICheckoutCustomer {
 public:
  // One of SettlementState.
  virtual void SwitchSettlementState(int state) = 0;
  // One of CustomerReaction.
  virtual void PlayReactionAni(float reactionType) = 0;

 protected:
  ~ICheckoutCustomer() = default;
};

namespace SettlementState {
inline constexpr int scanned = 1;
inline constexpr int beingPaid = 2;  // Only when the player serves.
inline constexpr int complete = 3;
}  // namespace SettlementState

namespace CustomerReaction {
inline constexpr float angry = 0;
inline constexpr float content = 0.5f;
inline constexpr float happy = 1;
}  // namespace CustomerReaction
