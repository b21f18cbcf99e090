/*
 * Turns a data node into a Clip and answers, for a phase counted in plays, which second is shown
 * and which cues are due. Reading keeps a fixed order: the written length comes first, since
 * cycles need it and events are checked against it, and only after tracks and events is a length
 * that was not given worked out from them. The cue search divides by that length, so it must be
 * above 0 by then.
 */
#include "engine/motion/Clip.h"

namespace engine {

ENGINE_ASSET(Clip);

namespace {

// The length of a clip that is only a pose.
constexpr float instant = 0.001f;

void ReadTracks(const DataNode& tracks, std::optional<Ease> ease, Clip& clip) {
  for (const DataNode& object : tracks.Entries()) {
    for (const DataNode& property : object.Entries()) {
      const PropertyPath path(object, property);
      // The curve reads its values while it is constructed and keeps no settings, so the pointer
      // to the local `path` need not outlast this pass.
      Curve curve(property, {.readValue = std::bind_front(&PropertyPath::ReadValue, &path),
                             .ease = path.IsSwitch() ? Ease::Step : ease,
                             .cycleSeconds = clip.length});
      if (clip.loop) curve.JoinEnds();
      clip.tracks.push_back({path, std::move(curve)});
    }
  }
}

Clip::Cue ReadCue(const DataNode& node, float clipLength) {
  const float time = Read<float>(node.WithText(node.key));
  // A length that is not above 0 counts as not given; the events then have no upper limit and may
  // set the length themselves.
  if (time < 0 || (clipLength > 0 && time > clipLength)) node.Fail("the event lies outside the clip");
  if (!node.IsMap()) return {time, node.Text()};
  node.AllowOnly({"call", "value"});
  return {time, node["call"].Text(), ReadOr<std::string>(node, "value", "")};
}

float LastMoment(const Clip& clip) {
  // Needs the cues already sorted, as only the last one is looked at.
  float last = clip.cues.empty() ? 0 : clip.cues.back().time;
  for (const Clip::Track& track : clip.tracks) last = std::max(last, track.curve.End());
  return std::max(last, instant);
}

}  // namespace

Clip Clip::FromFile(std::string_view path) {
  Clip clip = FromData(assets::ReadDocument(path, extension));
  if (clip.name.empty()) clip.name = path.substr(path.rfind('/') + 1);
  return clip;
}

Clip Clip::FromData(const DataNode& node) {
  node.AllowOnly({"name", "length", "loop", "ease", "tracks", "events"});
  Clip clip{.name = ReadOr<std::string>(node, "name", ""),
            .length = ReadOr(node, "length", 0.0f),
            .loop = ReadOr(node, "loop", false)};
  if (const DataNode* tracks = node.Find("tracks")) {
    ReadTracks(*tracks, ReadOr<std::optional<Ease>>(node, "ease", std::nullopt), clip);
  }
  if (const DataNode* events = node.Find("events")) {
    for (const DataNode& event : events->Entries()) clip.cues.push_back(ReadCue(event, clip.length));
    std::stable_sort(clip.cues.begin(), clip.cues.end(), [](const Cue& a, const Cue& b) { return a.time < b.time; });
  }
  if (clip.length <= 0) clip.length = LastMoment(clip);
  return clip;
}

float Clip::SecondsAt(double phase) const {
  // A loop at 2.5 shows its middle, while a clip that plays once stays on its last moment from 1
  // on.
  return static_cast<float>(loop ? phase - std::floor(phase) : std::min(phase, 1.0)) * length;
}

std::vector<const Clip::Cue*> Clip::CuesBetween(double from, double to) const {
  std::vector<const Cue*> due;
  if (!loop && from >= 1) return due;
  // A cue at the full length has phase 1, which `phase < to` would miss when `to` is exactly 1.
  const bool ends = !loop && to >= 1;
  // A cue at the very end of one round lies at the start of the next.
  const int firstRound = std::max(0, static_cast<int>(from) - 1);
  for (int round = firstRound; round <= (loop ? static_cast<int>(to) : 0); ++round) {
    for (const Cue& cue : cues) {
      // In a loop of 0.5 seconds a cue at 0.2 has phase 1.4 in the second round, so a step from
      // 1.3 to 1.5 finds it.
      const double phase = round + double{cue.time} / length;
      if (phase >= from && (phase < to || ends)) due.push_back(&cue);
    }
  }
  return due;
}

}  // namespace engine
