/*
 * Compares the store's trouble with the one on display at every update and redraws only when it
 * changes, then hides the words after wordsSeconds while the banner stays.
 */
#include "ui/hud/SaveNotice.h"

#include "engine/ui/Text.h"

using namespace engine;

ENGINE_COMPONENT(SaveNotice);

void SaveNotice::Describe(Fields& fields) {
  fields("banner", banner);
  fields("words", words);
  fields("wordsSeconds", wordsSeconds);
}

void SaveNotice::OnUpdate() {
  if (const store::Trouble trouble = store::SaveTrouble(); trouble != shown) Show(trouble);
}

void SaveNotice::Show(store::Trouble trouble) {
  shown = trouble;
  // A timer left from the trouble before would cut the new words short.
  CancelCalls("Shorten");
  banner->SetActive(trouble != store::Trouble::None);
  if (trouble == store::Trouble::None) return;

  switch (trouble) {
    case store::Trouble::DiskFull: words->SetKey("ui.save.deviceFull"); break;
    case store::Trouble::ReadOnly: words->SetKey("ui.save.readOnly"); break;
    default: words->SetKey("ui.save.failed"); break;
  }
  words->Object().SetActive(true);
  CallLater("Shorten", wordsSeconds, &SaveNotice::Shorten);
}

void SaveNotice::Shorten() { words->Object().SetActive(false); }
