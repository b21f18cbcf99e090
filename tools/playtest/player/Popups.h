#pragma once

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"

// The screens that open by themselves, and what a sensible player does with each.
namespace playtest {

struct Habits {
  float markup = 2;            // Of the purchase price.
  bool watchesVideos = false;  // For offers that are worth it.
  bool clearsTheWay = true;    // Carries off a loose rack that bars the way to something.
};
inline Habits habits;

// Absent unless that screen is on show.
engine::Handle<engine::SceneObject> ShownScreen(E_UiId id);

// One of those that the player answers, other than the daily settlement.
bool AnyPopupShown();
// Deals with the foremost popup. False when there is none.
bool AnswerPopup();
void AnswerPopups();
// From now on, whenever one is in the way of walking or looking.
void AnswerPopupsAsTheyCome();

}  // namespace playtest
