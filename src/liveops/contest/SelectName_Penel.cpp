/*
 * Builds a column of name rows from one template, fills them with dealt names that are typed in
 * one after another, and reports the chosen one through onNameChange. The rows are made when the
 * panel is first enabled, and a new roll reuses them. The choice is passed on by the toggles'
 * events, so the code takes care over which changes raise one.
 */
#include "liveops/contest/SelectName_Penel.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/GameTool.h"

using namespace engine;

ENGINE_COMPONENT(SelectName_Penel);

namespace {

constexpr float typingSeconds = 0.3f;
constexpr float secondsBetweenNames = 0.2f;

}  // namespace

void SelectName_Penel::OnCreate() {
  nameItemPrefba = GameTool::FindTheChild(Object(), "named.0");
  GameTool::FindTheChildComponent<Button>(Object(), "roll.btn")->onClick.Add(this, &SelectName_Penel::OnReRollNames);
}

void SelectName_Penel::OnEnable() {
  // Enabling the panel again keeps the rows and their names.
  if (toggles.empty()) NameItemInit();
}

void SelectName_Penel::NameItemInit() {
  for (int index = 0; index < max_count; ++index) {
    SceneObject& row = nameItemPrefba->Instantiate(nameItemPrefba->Parent());
    row.SetName(fmt::format("Name_Itme_{}", index));
    allNameText.push_back(row.GetComponentInChildren<Text>());
    toggles.push_back(row.GetComponent<Toggle>());
    SetToggleFunction(*toggles.back(), index);
  }
  // The template goes only after the last copy is made.
  nameItemPrefba->Destroy();
  RandomGeneratorAllNames();
}

void SelectName_Penel::SetToggleFunction(Toggle& toggle, int index) {
  // Set without an event, because the rows have no names yet.
  toggle.SetOnSilently(index == 0);
  toggle.onValueChanged.Add(this, [this, index](bool isOn) { OnNameToggleOn(isOn, index); });
}

void SelectName_Penel::RandomGeneratorAllNames() {
  for (int index = 0; index < max_count; ++index) {
    Text& text = *allNameText[index];
    // Stops typing left over from the last roll, which would otherwise write into the new name.
    tween::Kill(text);
    text.SetText("");
    // Row 0 starts at once and row 11 after 2.2 seconds.
    tween::TypeIn(text, pGen.Next(), typingSeconds).Delayed(secondsBetweenNames * static_cast<float>(index));
    MarkAsChosen(index, false);
  }
  toggles.front()->SetOn(true);
}

void SelectName_Penel::OnNameToggleOn(bool isOn, int index) {
  // The first row can be on without its name having been taken, so a tap on the row that is on chooses it too.
  if (std::ranges::none_of(toggles, [](const auto& toggle) { return toggle->IsOn(); })) {
    // Switching the row on again calls this method once more with isOn true, and that call makes
    // the choice.
    return toggles[index]->SetOn(true);
  }
  MarkAsChosen(index, isOn);
  if (!isOn) return;
  // Finishes the typing, or a quick tap would report only part of the name.
  tween::Complete(*allNameText[index]);
  onNameChange(allNameText[index]->GetText());
}

void SelectName_Penel::MarkAsChosen(int index, bool chosen) const {
  allNameText[index]->SetColor(chosen ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
  toggles[index]->Object().FindChild("Chosen")->SetActive(chosen);
}
