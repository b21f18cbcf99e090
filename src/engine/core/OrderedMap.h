#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in the order of insertion, as (key, value) pairs whose keys must be left alone. As with a
// vector, adding or removing moves the other entries.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) (*this)[entry.first] = entry.second;
  }

  // Null when the key is absent.
  const Value* Find(const auto& key) const {
    const auto found = places.find(key);
    return found == places.end() ? nullptr : &entries[found->second].second;
  }
  Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const auto& key) const { return places.contains(key); }

  // Throws when the key is absent.
  const Value& At(const Key& key) const { return entries[places.at(key)].second; }
  Value& At(const Key& key) { return entries[places.at(key)].second; }

  // Appends a default value when the key is absent.
  Value& operator[](const Key& key) {
    if (!Contains(key)) Add(key, Value{});
    return At(key);
  }

  // False, and nothing changes, when the key is there already.
  bool Add(Key key, Value value) {
    if (!places.emplace(key, entries.size()).second) return false;
    entries.emplace_back(std::move(key), std::move(value));
    return true;
  }

  bool Remove(const auto& key) {
    const auto found = places.find(key);
    if (found == places.end()) return false;
    const size_t removed = found->second;
    places.erase(found);
    entries.erase(entries.begin() + removed);
    for (auto& [other, place] : places) place -= place > removed;
    return true;
  }

  void Clear() { *this = {}; }

  size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::vector<Entry> entries;
  std::map<Key, size_t, std::less<>> places;
};

}  // namespace engine
