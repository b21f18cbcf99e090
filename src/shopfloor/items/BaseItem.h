#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/config/SharedEnums.h"
#include "foundation/locale/StringListener.h"
#include "foundation/tools/Logging.h"
#include "shopfloor/items/ISensedByplayer.h"
#include "shopfloor/items/OutLineItem.h"

namespace engine {
class Sprite;
}

// The base of everything in the shop that the player can look at and handle. It lights up under the gaze, and has the
// name, picture and count that the controls show for it.
//
//   BaseItem: {myNameID: item.computer, myLogo: {emoji: 💻}, openUi: Shop}
class BaseItem : public OutLineItem, public ISensedByplayer {
 public:
  // A clip, and the distances between which it fades.
  struct MyPlayAudioSetting {
    std::string name;
    float minDistance = 0;
    float maxDistance = 0;
  };

  void Describe(engine::Fields& fields) override;

  const std::string& ItemName() const { return myName; }
  void SetItemName(std::string name) { myName = std::move(name); }
  E_ItemType WhatType() const { return myType; }
  void SetWhatType(E_ItemType type) { myType = type; }

  // Also gives the gaze a collider to hit.
  void OutLineInit(engine::Handle<engine::SceneObject> meshObject) override;

  void OnLookMe(PBehaviour& player) override;
  void OnNotLookMe(PBehaviour& player) override;
  // Opens the item's screen, if it has one.
  void OnHandleByPlayer(PBehaviour& player) override;
  void OnLongPressHandleByPlayer(PBehaviour& /*player*/) override {}
  void OnHandleByPlayerLongPress() const { OnPlayerLongPressControl(); }
  // To be called when its name, picture or count has changed.
  void OnInfoChange();

  // Sounds at the item's place. A name keeps the distances that it was first given.
  void AudioInit(const std::string& audioClipName, float minDistance, float maxDistance);
  // The first that was registered, if any.
  void PlayAudio() const;
  void PlayAudio(const std::string& audioClipName, float minDistance, float maxDistance);
  void PlayAudio(const MyPlayAudioSetting& setting) const;

  int hasCount = 0;  // What it holds; shown when above 0.
  engine::Asset<engine::Sprite> myLogo;
  engine::Callback<> OnPlayerControl;
  engine::Callback<> OnPlayerLongPressControl;

 protected:
  void OnCreate() override;
  void OnDestroy() override { RemoveAllLocalizationListener(); }
  // Takes the object's own collider, or adds a box.
  virtual void EyeLineColliderInit(bool isTrigger);

  // The keys are those of "ItemNameTable". A listener hears the text at once and after each change of language.
  void RegisterLocalization2Name(const std::string& keyId, StringListener OnStringUpdate = nullptr);
  void GetLocalizationAndListener(const std::string& keyId, const StringListener& OnStringUpdate);
  void RemoveAllLocalizationListener();

  void ItemLog(std::string_view message, LogLevel level = LogLevel::Info) const;

  std::string myName;
  std::string myNameID;
  E_ItemType myType = E_ItemType::Null;
  E_UiId openUi = E_UiId::NullUI;
  bool onLookMe = false;

 private:
  std::vector<std::pair<std::string, StringListener>> localizationListeners;
  std::vector<MyPlayAudioSetting> audioInfo;
};
