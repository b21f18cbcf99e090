/*
 * Restores and changes the player's language, looks up texts in two string tables and pushes fresh
 * texts to listeners. LoadData must run first: it selects a language, fetches the tables and only
 * then subscribes to the engine's language signal. From then on, selecting a language saves the
 * choice, and the signal leads to OnSelectedLocaleChanged, which fetches both tables again before
 * any listener is told.
 */
#include "foundation/locale/LocalizationManager.h"

#include "engine/text/Format.h"
#include "engine/text/StringTables.h"
#include "foundation/saves/SavedRecords.h"

using namespace engine;

ENGINE_COMPONENT(LocalizationManager);

namespace {

constexpr std::string_view Language_Save_Setting_Key = "USE_LANGUAGE_NAME";

// The key is checked before the listener, so an empty key is logged as an error even if the
// listener is empty too. An empty listener under a good key earns only a warning.
bool CanListen(const std::string& key, const StringListener& listener, const char* emptyKeyError,
               const std::string& keyLabel) {
  if (key.empty()) {
    log::Error(emptyKeyError);
  } else if (!listener) {
    log::Warning(keyLabel + key + "] 传入的回调方法为空");
  }
  return !key.empty() && listener;
}

}  // namespace

void LocalizationManager::LoadData() {
  const std::vector<strings::Language>& allLocales = strings::Languages();
  std::string listing = "多语言配置:";
  for (size_t i = 0; i < allLocales.size(); ++i) listing += Format("\n{0}. {1}", i + 1, allLocales[i].name);
  ScriptLog(listing);

  // The first language serves twice: as the default when nothing is saved, and as the replacement
  // when the saved name is no longer listed. The list must therefore not be empty.
  const std::string& first = allLocales.front().name;
  const std::string saved = GameTool::ReadSaved<std::string>(Language_Save_Setting_Key, [](std::string_view name) {
                              return std::optional<std::string>(name);
                            }).value_or(first);
  if (!SetLocaleByName(saved)) {
    ScriptLog("读取存档【" + saved + "】语言后设置失败，是否丢失了对应的语言配置，将会重置语言为[" + first + "]",
              LogLevel::Error);
    // This also overwrites the saved name, so the next run starts from a name that exists.
    SetLocaleByIndex(0);
  }
  LoadStringTable();
  AddMessageListener();
}

void LocalizationManager::LoadStringTable() {
  Guarded([this] { itemStringTable = strings::Table::Find("ItemNameTable"); });
  Guarded([this] { gameStringTable = strings::Table::Find("GameStringTable"); });
  if (itemStringTable && gameStringTable) {
    ScriptLog("成功加载多语言表资源");
  } else {
    ScriptLog("加载多语言表资源失败", LogLevel::Error);
  }
}

std::string LocalizationManager::GetLocalizedString(const std::string& key, const strings::Table* table) {
  if (key.empty()) {
    ScriptLog("获取本地化字符串时传入了空Key", LogLevel::Error);
  } else if (!table) {
    // Loading here helps only later calls: the parameter still holds the old null pointer, so this
    // call returns an empty text.
    LoadStringTable();
    ScriptLog("字符串表尚未加载成功");
  } else if (const std::string* text = table->Text(key)) {
    return *text;
  } else {
    ScriptLog("找不到本地化键 [" + key + "] 在表 [" + table->Name() + "]", LogLevel::Error);
  }
  return "";
}

void LocalizationManager::AddItemStringListener(const std::string& key, const StringListener& listener) {
  if (!CanListen(key, listener, "Item字符串监听键不能为空", "物品Key [")) return;
  dicOnItemStringChangeEvent.Add(key, listener);
  // The listener is called even when the lookup failed, and then receives an empty text.
  listener(GetItemString(key));
}

void LocalizationManager::AddGameStringListener(const std::string& key, const StringListener& listener) {
  if (!CanListen(key, listener, "Game字符串监听键不能为空", "游戏Key [")) return;
  dicOnGameStringChangeEvent.Add(key, listener);
  listener(GetGameString(key));
}

// The item listeners are tried first. A listener registered under the same key for both tables
// loses only its item entry, and a second call is needed for the other.
void LocalizationManager::RemoveStringListener(const std::string& key, const StringListener& listener) {
  if (key.empty() || !listener) {
    log::Warning(Format("移除监听参数异常 Key:{0}, Callback:{1}", key, listener ? "set" : "empty"));
  } else if (!dicOnItemStringChangeEvent.Remove(key, listener)) {
    dicOnGameStringChangeEvent.Remove(key, listener);
  }
}

bool LocalizationManager::SetLocaleByName(std::string_view name) {
  const std::vector<strings::Language>& allLocales = strings::Languages();
  const auto found = std::ranges::find(allLocales, name, &strings::Language::name);
  if (found == allLocales.end()) return false;
  SetLocaleByIndex(static_cast<int>(found - allLocales.begin()));
  return true;
}

void LocalizationManager::SetLocaleByIndex(int index) {
  // An index outside the list throws here, before the index, the save or the engine's language has
  // changed.
  const strings::Language& language = strings::Languages().at(index);
  onUseLocaleIndex = index;
  GameTool::SetString(Language_Save_Setting_Key, language.name);
  strings::SelectLanguage(language.code);
}

void LocalizationManager::StepLocale(int step) {
  const int count = static_cast<int>(strings::Languages().size());
  // Adding the count keeps the sum from going negative when stepping back: with 3 languages, going
  // back from index 0 gives (0 - 1 + 3) % 3 = 2.
  SetLocaleByIndex((onUseLocaleIndex + step + count) % count);
}

void LocalizationManager::AddMessageListener() {
  strings::LanguageChanged().Add(this, &LocalizationManager::OnSelectedLocaleChanged);
}

void LocalizationManager::RemoveMessageListener() { strings::LanguageChanged().RemoveAllOf(*this); }

void LocalizationManager::OnSelectedLocaleChanged() {
  LoadStringTable();
  if (itemStringTable) dicOnItemStringChangeEvent.NotifyAll(*itemStringTable);
  if (gameStringTable) dicOnGameStringChangeEvent.NotifyAll(*gameStringTable);
}
