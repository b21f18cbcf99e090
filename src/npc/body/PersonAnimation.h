/*
 * Holds the animator's parameter names and values as compile-time constants for its callers:
 * PersonalSpace, for one, sets mainState to standing while it holds a walk and back to walking
 * when the walk goes on.
 */
#pragma once

// The parameters of the people's animator (Models/People/Person.animator.yaml), each followed by its values.
namespace PersonAnimation {

inline constexpr char mainState[] = "MainState";
inline constexpr int standing = 0, walking = 1, chatting = 3;

inline constexpr char walkType[] = "WalkType";
// These values are floats, while those of mainState and workType are ints, so the animator's
// setter must match.
inline constexpr float emptyHanded = 0, withBasket = 0.5f, withBag = 1;

inline constexpr char walkStyleType[] = "WalkStyleType";
inline constexpr float purposeful = 0, browsing = 1;

inline constexpr char workType[] = "WorkType";
inline constexpr int idle = 0, carryingBox = 1, serving = 2;

inline constexpr char reactionType[] = "ReactionType";
inline constexpr char genderType[] = "GenderType";
inline constexpr char pickType[] = "PickType";
inline constexpr char waitingType[] = "WaitingType";

inline constexpr char pickTrigger[] = "PickBlend_Trigger";
inline constexpr char payTrigger[] = "Pay_Trigger";
inline constexpr char cashCollectTrigger[] = "CashCollect_Trigger";
inline constexpr char reactionTrigger[] = "ReactionBlend_Trigger";

}  // namespace PersonAnimation
