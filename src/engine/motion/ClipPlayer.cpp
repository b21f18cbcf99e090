/*
 * Gives each listed player its turn, then sweeps out those that are gone or have stopped playing
 * and clears their flag, so that BeginTurns can list them again without ever listing one twice.
 */
#include "engine/motion/ClipPlayer.h"

namespace engine {
namespace {

std::vector<Handle<ClipPlayer>> players;

}  // namespace

void ClipPlayer::AdvanceAll(float seconds) {
  // A turn may list further players and so move the vector's storage; hence the index, and a count
  // taken beforehand.
  for (size_t i = 0, count = players.size(); i < count; ++i) {
    ClipPlayer* player = players[i].Get();
    if (player && player->IsPlaying()) Guarded([&] { player->Advance(seconds); });
  }
  std::erase_if(players, [](const Handle<ClipPlayer>& player) {
    if (player) player->hasTurns = player->IsPlaying();
    return !player || !player->hasTurns;
  });
}

void ClipPlayer::BeginTurns() {
  if (!std::exchange(hasTurns, true)) players.emplace_back(this);
}

void ClipPlayer::Deliver(const Clip::Cue& cue) const {
  const Message message{cue.value, Object()};
  Handle<SceneObject> receiver = Object();
  while (receiver && !receiver->SendMessage(cue.operation, message)) receiver = receiver->Parent();
}

}  // namespace engine
