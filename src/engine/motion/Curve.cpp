/*
 * Reads the keys of a curve and works out its value at any moment. The constructor accepts a
 * single value, a cycle or a map of times, and all three go through AddKey, which keeps the times
 * strictly rising. Only when all keys are there can the slopes be set, since each depends on both
 * neighbours; At then blends between two keys with them.
 */
#include "engine/motion/Curve.h"

#include "engine/assets/Fields.h"

namespace engine {
namespace {

// A colour may be written as a map too.
bool IsKeyList(const DataNode& node) { return node.IsMap() && !node.Find("mix"); }

}  // namespace

Curve::Curve(const DataNode& node, const Settings& settings) {
  if (!IsKeyList(node)) {
    AddKey(0, node, settings);
  } else if (node.Find("cycle")) {
    ReadCycle(node, settings);
  } else {
    for (const DataNode& key : node.Entries()) AddKey(Read<float>(key.WithText(key.key)), key, settings);
  }
  if (keys.empty()) node.Fail("a track needs at least one key");
  // The first and last keys have a neighbour on one side only and stay flat unless JoinEnds is
  // called.
  for (size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeBetween(i, i + 1);
}

void Curve::ReadCycle(const DataNode& node, const Settings& settings) {
  node.AllowOnly({"cycle", "from"});
  const std::vector<DataNode>& values = node["cycle"].Items();
  if (values.empty() || settings.cycleSeconds <= 0) node.Fail("a cycle needs values, and its clip a length");
  const size_t first = ReadOr(node, "from", 0);
  // Goes one past the last value to come back to the first. With values 1, 1.2, 1, 0.9, `from` 2
  // and a length of 0.5, the keys are 1, 0.9, 1, 1.2, 1 at steps of 0.125.
  for (size_t i = 0; i <= values.size(); ++i) {
    const float fraction = static_cast<float>(i) / values.size();
    AddKey(fraction * settings.cycleSeconds, values[(first + i) % values.size()], settings);
  }
}

void Curve::AddKey(float time, const DataNode& node, const Settings& settings) {
  // Equal times would make SlopeBetween and At divide by zero.
  if (time < 0 || (!keys.empty() && time <= End())) node.Fail("the times of keys must rise from 0");
  if (IsKeyList(node)) {
    node.AllowOnly({"to", "ease"});
    keys.push_back({time, settings.readValue(node["to"]), ReadOr(node, "ease", settings.ease)});
  } else {
    keys.push_back({time, settings.readValue(node), settings.ease});
  }
}

void Curve::JoinEnds() {
  // The last stretch and the first one meet here. A single key has no stretch to measure.
  if (keys.size() > 1) keys.front().slope = keys.back().slope = SlopeBetween(keys.size() - 1, 1);
}

Vec4 Curve::SlopeBetween(size_t before, size_t after) const {
  const auto rate = [&](size_t i) { return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time); };
  const Vec4 in = rate(before);
  const Vec4 out = rate(after);
  // The harmonic mean is never steep enough to overshoot; a turning point is flat.
  Vec4 slope;
  for (int i = 0; i < Vec4::length(); ++i) {
    // Rates of 1 and 3 give 1.5, nearer to the gentler one.
    if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
  }
  return slope;
}

Vec4 Curve::At(float seconds) const {
  // Leaving here first means that the search below always finds a later key.
  if (seconds >= End()) return keys.back().value;
  const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.time > seconds; });
  if (next == keys.begin()) return next->value;

  const Key& from = *std::prev(next);
  const float span = next->time - from.time;
  const float t = (seconds - from.time) / span;
  const Vec4 change = next->value - from.value;
  if (next->ease) return from.value + change * Progress(*next->ease, t);
  // A cubic Hermite blend: the first part eases from value to value, and the second adds the
  // slopes and vanishes at both keys.
  return from.value + change * (t * t * (3 - 2 * t)) + (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
}

}  // namespace engine
