/*
 * Relays the events of a person's clips to calls bound in the template. Each relay passes its own
 * object along, and those that take a number send it on as text.
 */
#include "npc/body/NpcAnimationEvents.h"

using namespace engine;

ENGINE_COMPONENT(NpcAnimationEvents);

void NpcAnimationEvents::Describe(Fields& fields) {
  fields("onPickItem", onPickItem);
  fields("onDropItem", onDropItem);
  fields("onIdleSwitch", onIdleSwitch);
  fields("onWaitingAnimSwitch", onWaitingAnimSwitch);
  fields("onWalkAnimSwitch", onWalkAnimSwitch);
  fields("onSmartPhoneStateChange", onSmartPhoneStateChange);

  // The clips reach the relays through these names, so a name changed here must change in the
  // clips too.
  fields("PickItemInHand", this, &NpcAnimationEvents::PickItemInHand);
  fields("DropItemInBag", this, &NpcAnimationEvents::DropItemInBag);
  fields("IdleAnimSwitch", this, &NpcAnimationEvents::IdleAnimSwitch);
  fields("WaitingAnimSwitch", this, &NpcAnimationEvents::WaitingAnimSwitch);
  fields("WalkAnimSwitch", this, &NpcAnimationEvents::WalkAnimSwitch);
  fields("EnableCustomerSmartPhoneProp", this, &NpcAnimationEvents::EnableCustomerSmartPhoneProp);
}
