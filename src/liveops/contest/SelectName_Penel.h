/*
 * Declares the panel that offers names and reports the chosen one; its rows are held in two
 * parallel lists.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "liveops/contest/FirstNameGenerator.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

// A dozen first names to choose from, and a button that deals new ones.
class SelectName_Penel : public engine::Component {
 public:
  void OnReRollNames() { RandomGeneratorAllNames(); }

  // Receives the full name, even if its row was still being typed.
  engine::Callback<std::string> onNameChange;

 private:
  static constexpr int max_count = 12;

  void OnCreate() override;
  void OnEnable() override;

  void NameItemInit();
  void SetToggleFunction(engine::Toggle& toggle, int index);
  void RandomGeneratorAllNames();
  void OnNameToggleOn(bool isOn, int index);
  void MarkAsChosen(int index, bool chosen) const;

  // Kept between rolls, so a new roll goes on with the same deck.
  FirstNameGenerator pGen;
  // Valid only until the rows are built, as NameItemInit destroys it.
  engine::Handle<engine::SceneObject> nameItemPrefba;
  // The same index in toggles belongs to the same row.
  std::vector<engine::Handle<engine::Text>> allNameText;
  std::vector<engine::Handle<engine::Toggle>> toggles;
};
