#pragma once

#include <string>

// The resource folders. A resource path is one of these followed by the asset's name.
namespace ResPath {

inline const std::string MusicAudioRes = "Audio/Music/";
inline const std::string EffectAudioRes = "Audio/Effect/";
inline const std::string CfgRes = "Cfg/";
inline const std::string UIPrefabs = "ItemPrefabs/UI/";
inline const std::string BuildingsPrefabs = "ItemPrefabs/Buildings/";
inline const std::string BoxPrefabs = "ItemPrefabs/Box/";
inline const std::string RackPrefabs = "ItemPrefabs/Rack/";
inline const std::string ItemPrefabs = "ItemPrefabs/Item/";
inline const std::string OtherPrefabs = "ItemPrefabs/Others/";
inline const std::string MoneyPrefabs = "ItemPrefabs/Money/";
inline const std::string ItemImage = "Image/Item/";
inline const std::string AvatarsImage = "Image/Avatars/";
inline const std::string Materials = "Materials/";

}  // namespace ResPath
