#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/locale/StringListener.h"

namespace engine::strings {
class Table;
}

// Who listens to which keys of one string table.
class StringListeners {
 public:
  void Add(const std::string& key, StringListener listener);
  // False when it was not listening to that key.
  bool Remove(const std::string& key, const StringListener& listener);
  // Gives every listener its text. One that fails ends only its own key's turn.
  void NotifyAll(const engine::strings::Table& table);

 private:
  engine::OrderedMap<std::string, std::vector<StringListener>> byKey;
};
