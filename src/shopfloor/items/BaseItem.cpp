/*
 * Turns the player's gaze and taps into light, events, screens and sounds for one item. Creation
 * settles the name, then sets up the outline and the collider that the gaze needs. While the item
 * is looked at, onLookMe is set, and only then does OnInfoChange pass changes on. Name listeners
 * are recorded as they are registered, so that destruction can take them all back.
 */
#include "shopfloor/items/BaseItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(BaseItem);

void BaseItem::Describe(Fields& fields) {
  OutLineItem::Describe(fields);
  fields("myName", myName);
  fields("myNameID", myNameID);
  fields("myLogo", myLogo);
  fields("hasCount", hasCount);
  fields("myType", myType);
  fields("openUi", openUi);
}

void BaseItem::OnCreate() {
  if (!myNameID.empty()) {
    // Clears earlier registrations first, so that the name is not left with two listeners.
    RemoveAllLocalizationListener();
    RegisterLocalization2Name(myNameID);
  } else if (!myName.empty()) {
    myName = Object().Name();
  }
  OutLineInit(nullptr);
}

void BaseItem::OutLineInit(Handle<SceneObject> meshObject) {
  OutLineItem::OutLineInit(meshObject);
  // The collider is solid by default; a derived item can override EyeLineColliderInit to choose
  // otherwise.
  EyeLineColliderInit(false);
}

void BaseItem::EyeLineColliderInit(bool isTrigger) {
  Handle<Collider> collider = GetComponent<Collider>();
  if (!collider) collider = Object().AddComponent<BoxCollider>();
  collider->SetTrigger(isTrigger);
}

void BaseItem::OnLookMe(PBehaviour& /*player*/) {
  LightUp();
  // Set before the event goes out, so a handler that calls OnInfoChange already finds the item
  // under the gaze.
  onLookMe = true;
  EventDispatcher::TriggerEvent(E_MessageType::OnItemGazedStateChange, this);
}

void BaseItem::OnNotLookMe(PBehaviour& /*player*/) {
  LightDown();
  onLookMe = false;
  // A null item tells the listeners that this one is no longer looked at.
  EventDispatcher::TriggerEvent(E_MessageType::OnItemGazedStateChange, nullptr);
  GameTool::Log(Object().Name() + ": 离开了玩家视线");
}

void BaseItem::OnHandleByPlayer(PBehaviour& /*player*/) {
  // The screen is asked for before OnPlayerControl runs, so the callback comes second.
  if (openUi != E_UiId::NullUI) UIManager::Instance()->ShowUI(openUi);
  OnPlayerControl();
}

void BaseItem::OnInfoChange() {
  if (onLookMe) EventDispatcher::TriggerEvent(E_MessageType::OnGazingItemRefresh, *this);
}

void BaseItem::RegisterLocalization2Name(const std::string& keyId, StringListener OnStringUpdate) {
  GetLocalizationAndListener(keyId, {this, [this, OnStringUpdate](const std::string& text) {
                                       // The caller's listener runs before myName changes, so
                                       // ItemName() still gives the old name inside it.
                                       OnStringUpdate(text);
                                       myName = text;
                                     }});
}

void BaseItem::GetLocalizationAndListener(const std::string& keyId, const StringListener& OnStringUpdate) {
  // Keeps the key together with the listener, because removal has to hand both back to the
  // manager.
  localizationListeners.emplace_back(keyId, OnStringUpdate);
  LocalizationManager::Instance()->AddItemStringListener(keyId, OnStringUpdate);
}

void BaseItem::RemoveAllLocalizationListener() {
  // The list is emptied before the loop, so a second call finds nothing to remove.
  for (const auto& [key, listener] : std::exchange(localizationListeners, {})) {
    // The manager is checked on each pass, since it may already be gone when the item is
    // destroyed.
    if (const auto manager = LocalizationManager::Instance()) manager->RemoveStringListener(key, listener);
  }
}

void BaseItem::AudioInit(const std::string& audioClipName, float minDistance, float maxDistance) {
  if (std::ranges::count(audioInfo, audioClipName, &MyPlayAudioSetting::name) > 0) return;
  audioInfo.push_back({audioClipName, minDistance, maxDistance});
}

void BaseItem::PlayAudio() const {
  if (!audioInfo.empty()) PlayAudio(audioInfo.front());
}

void BaseItem::PlayAudio(const std::string& audioClipName, float minDistance, float maxDistance) {
  if (audioClipName.empty()) return;
  AudioInit(audioClipName, minDistance, maxDistance);
  // The find cannot miss, since AudioInit has either added this name or found it there. Distances
  // passed for a known name are ignored.
  PlayAudio(*std::ranges::find(audioInfo, audioClipName, &MyPlayAudioSetting::name));
}

void BaseItem::PlayAudio(const MyPlayAudioSetting& setting) const {
  AudioManager::Instance()->PlayFXAudio(setting.name, Object().Position(), setting.minDistance, setting.maxDistance);
}

void BaseItem::ItemLog(std::string_view message, LogLevel level) const {
  GameTool::LogAt(level, "物体【" + myName + "】", message);
}
