#pragma once

#include <string>
#include <string_view>

#include "foundation/events/IMessageListener.h"
#include "foundation/locale/StringListeners.h"
#include "foundation/managers/EngineSingleton.h"

// The player's language, and the game's two string tables: "ItemNameTable" names things in the world and
// "GameStringTable" holds every other text.
class LocalizationManager : public EngineSingleton<LocalizationManager>, public IMessageListener {
 public:
  // Restores the saved language and fetches the tables.
  void LoadData();

  // Empty, with an error, for an unknown key. engine::Format fills in a text's arguments.
  std::string GetItemString(const std::string& key) { return GetLocalizedString(key, itemStringTable); }
  std::string GetGameString(const std::string& key) { return GetLocalizedString(key, gameStringTable); }

  // The listener is given the text at once, and again after every change of language.
  void AddItemStringListener(const std::string& key, const StringListener& listener);
  void AddGameStringListener(const std::string& key, const StringListener& listener);
  void RemoveStringListener(const std::string& key, const StringListener& listener);

  // Each selects a language and saves the choice. False when no language has that name.
  bool SetLocaleByName(std::string_view name);
  void SetLocaleByIndex(int index);
  void NextLocale() { StepLocale(1); }
  void LastLocale() { StepLocale(-1); }

  void AddMessageListener() override;
  void RemoveMessageListener() override;

 protected:
  void OnDestroy() override { RemoveMessageListener(); }

 private:
  void LoadStringTable();
  std::string GetLocalizedString(const std::string& key, const engine::strings::Table* table);
  void StepLocale(int step);
  void OnSelectedLocaleChanged();

  int onUseLocaleIndex = 0;
  const engine::strings::Table* itemStringTable = nullptr;
  const engine::strings::Table* gameStringTable = nullptr;
  StringListeners dicOnItemStringChangeEvent;
  StringListeners dicOnGameStringChangeEvent;
};
