/*
 * Keeps the listeners of each key in the order they were added, and hands them new texts when
 * LocalizationManager reports a change of language. Listeners that have gone empty are dropped
 * when another is added to their key, or when a whole key is found dead during a notification.
 */
#include "foundation/locale/StringListeners.h"

#include "engine/text/StringTables.h"
#include "foundation/locale/LocalizationManager.h"

void StringListeners::Add(const std::string& key, StringListener listener) {
  std::erase_if(byKey[key], std::logical_not());
  byKey[key].push_back(std::move(listener));
}

bool StringListeners::Remove(const std::string& key, const StringListener& listener) {
  std::vector<StringListener>* listeners = byKey.Find(key);
  if (!listeners) return false;
  const auto found = std::ranges::find(*listeners, listener);
  if (found == listeners->end()) return false;
  listeners->erase(found);
  // A key leaves the map with its last listener, so later notifications don't look up a text
  // nobody wants.
  if (listeners->empty()) byKey.Remove(key);
  return true;
}

void StringListeners::NotifyAll(const engine::strings::Table& table) {
  // Because of the copy, a listener removed during this round may still be called, and one added
  // has to wait for the next round.
  const auto snapshot = byKey;  // A listener may add and remove listeners.
  for (const auto& [key, listeners] : snapshot) {
    if (std::ranges::all_of(listeners, std::logical_not())) {
      for (const StringListener& dead : listeners) Remove(key, dead);
      LocalizationManager::ScriptLog("已清理无效监听 Key:" + key, LogLevel::Warning);
    } else if (const std::string* text = table.Text(key)) {
      try {
        for (const StringListener& listener : listeners) listener(*text);
      } catch (const std::exception& error) {
        LocalizationManager::ScriptLog("执行回调时发生异常 Key:" + key + " Error:" + error.what());
      }
    } else {
      LocalizationManager::ScriptLog("找不到本地化键：" + key, LogLevel::Error);
    }
  }
}
