#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Document.h"
#include "engine/assets/Fields.h"

namespace engine {

// Shared, unchanging data that is loaded by resource path. An asset type names its files' ending,
//
//   static constexpr std::string_view extension = ".model.yaml";
//
// and is read from that document like any field (see Fields.h), unless it has `static T FromFile(std::string_view
// path)`. A field of type Asset<T> takes a resource path, or the asset written out in place.
template <class T>
using Asset = std::shared_ptr<const T>;

namespace assets {

// Empty when there is no such file; a malformed one throws an AssetError. An asset is read once and kept.
template <class T>
Asset<T> Find(std::string_view path) {
  static std::map<std::string, Asset<T>, std::less<>> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  if (!Locate(std::string(path).append(T::extension))) return nullptr;

  Asset<T> asset;
  if constexpr (requires { T::FromFile(path); }) {
    asset = std::make_shared<T>(T::FromFile(path));
  } else {
    asset = std::make_shared<T>(Read<T>(ReadDocument(path, T::extension)));
  }
  return loaded[std::string(path)] = asset;
}

// The same, but a missing file throws too.
template <class T>
Asset<T> Load(std::string_view path) {
  if (Asset<T> asset = Find<T>(path)) return asset;
  throw AssetError(std::string(path).append(T::extension) + ": there is no such asset");
}

template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
  std::vector<Asset<T>> all;
  for (const std::string& path : List(folder, T::extension)) all.push_back(Load<T>(path));
  return all;
}

// Loads every file of every registered kind. Answers what is wrong, a YAML file of no known kind included.
std::vector<std::string> CheckAll();

using Checker = void (*)(std::string_view path);
bool RegisterKind(std::string_view extension, Checker checker);

}  // namespace assets

template <class T>
struct FieldCodec<Asset<T>> {
  static void Read(const DataNode& node, Asset<T>& value, SceneObject* /*near*/) {
    if (node.IsEmpty()) {
      value = nullptr;
    } else if (node.IsText()) {
      value = assets::Find<T>(node.text);
      if (!value) node.Fail("there is no " + node.text + std::string(T::extension));
    } else if constexpr (
        requires { T::FromFile(""); } && !requires { T::FromData(node); }) {
      node.Fail("expected a resource path");
    } else {
      value = std::make_shared<T>(engine::Read<T>(node));
    }
  }
};

}  // namespace engine

// In the type's .cpp file: makes assets::CheckAll cover its files.
#define ENGINE_ASSET(Type)                                                  \
  static const bool registeredAsset##Type = ::engine::assets::RegisterKind( \
      Type::extension, [](std::string_view path) { ::engine::assets::Load<Type>(path); })
