/*
 * Gives the vocabulary for talking to the audio bridge. The two records describe an action on a
 * sound and a sound to prepare, and convert to JSON through Describe. H5AudioStrings holds the
 * keys and the command names as constants, so that callers need not repeat the literals.
 */
#pragma once

#include "engine/text/Json.h"

// The audio bridge of the mini-game platforms.
namespace Vemlo {

// Counting starts at 1, so Play is 1 and SetLoop is 6. A new value belongs at the end, since one
// put in between would shift the numbers after it.
enum class H5AudioActionType { Play = 1, Stop, Pause, Seek, SetVolume, SetLoop };

struct H5AudioActionData {
  void Describe(engine::JsonFields& json) { json("ActionType", ActionType)("Param", Param); }

  // The empty braces give 0, which is none of the named actions, so a fresh record does not pass
  // for Play.
  H5AudioActionType ActionType{};
  // A free JSON value, so that one record type can carry a number for one action and a flag for
  // another.
  engine::JsonValue Param;
};

struct H5AudioPrepareData {
  void Describe(engine::JsonFields& json) { json("url", url)("isLong", isLong); }

  std::string url;
  bool isLong = false;
};

namespace H5AudioStrings {

// Keys.
inline constexpr std::string_view urls = "urls";
inline constexpr std::string_view call_back_id = "call_back_id";
inline constexpr std::string_view success = "success";
inline constexpr std::string_view error = "error";
inline constexpr std::string_view options = "options";
inline constexpr std::string_view url = "url";
inline constexpr std::string_view position = "position";
inline constexpr std::string_view loop = "loop";
inline constexpr std::string_view volume = "volume";
inline constexpr std::string_view ignores = "ignores";
inline constexpr std::string_view size = "size";

// Commands.
inline constexpr std::string_view INIT = "INIT";
inline constexpr std::string_view PRE_DOWNLOAD_AUDIO_FILES = "PRE_DOWNLOAD_AUDIO_FILES";
inline constexpr std::string_view PREPARE_AUDIO_INSTANCE = "PREPARE_AUDIO_INSTANCE";
// The six commands from here to SEEK have the same names as the values of H5AudioActionType, but
// stand in another order: SET_VOLUME comes first here and fifth there. Match them by name, not by
// position.
inline constexpr std::string_view SET_VOLUME = "SET_VOLUME";
inline constexpr std::string_view SET_LOOP = "SET_LOOP";
inline constexpr std::string_view PLAY = "PLAY";
inline constexpr std::string_view STOP = "STOP";
inline constexpr std::string_view PAUSE = "PAUSE";
inline constexpr std::string_view SEEK = "SEEK";
inline constexpr std::string_view DESTROY = "DESTROY";
inline constexpr std::string_view PLAY_BGM = "PLAY_BGM";
inline constexpr std::string_view STOP_BGM = "STOP_BGM";
inline constexpr std::string_view GET_CACHE_SIZE = "GET_CACHE_SIZE";
inline constexpr std::string_view CLEAR_CACHE_AUDIO = "CLEAR_CACHE_AUDIO";

}  // namespace H5AudioStrings
}  // namespace Vemlo
