/*
 * Builds an AnimatorGraph from its data and replaces names by indices, so that nothing has to be
 * looked up while it runs. FromData reads the parameters first, because conditions and mixes refer
 * to them, and then lets one GraphReader read every layer. That reader also collects the
 * properties that the clips drive into a list shared by all layers. Mistakes are reported at the
 * node where they stand.
 */
#include "engine/motion/AnimatorGraph.h"

namespace engine {

ENGINE_ASSET(AnimatorGraph);

namespace {

// For transitions that give no `fade` of their own.
constexpr float usualFadeSeconds = 0.2f;

class GraphReader {
 public:
  explicit GraphReader(AnimatorGraph& graph) : graph(graph) {}

  AnimatorGraph::StateMachine ReadLayer(const DataNode& node) {
    node.AllowOnly({"states", "fromAny"});
    const DataNode& states = node["states"];
    // AnimatorLayer enters state 0 as soon as it is made, so there has to be one.
    if (states.Entries().empty()) states.Fail("a layer needs a state");

    AnimatorGraph::StateMachine machine;
    for (const DataNode& entry : states.Entries()) {
      entry.AllowOnly({"play", "scatter", "covers", "next"});
      AnimatorGraph::State& state = machine.emplace_back();
      state.name = entry.key;
      state.scatter = ReadOr(entry, "scatter", false);
      state.covers = ReadOr(entry, "covers", false);
      if (const DataNode* play = entry.Find("play")) state.motion = ReadMotion(*play);
      // FollowTransition takes the first transition that holds, so this order puts `fromAny`
      // ahead. Its entries are copied into every state, the target itself included.
      for (const DataNode* list : {node.Find("fromAny"), entry.Find("next")}) {
        if (!list) continue;
        for (const DataNode& item : list->Items()) state.transitions.push_back(ReadTransition(item, states));
      }
    }
    return machine;
  }

 private:
  AnimatorGraph::Motion ReadMotion(const DataNode& node) {
    // A map without `among` is still read as a clip, one written in place.
    if (node.IsMap() && node.Find("among")) return ReadMix(node);
    AnimatorGraph::Motion motion{.clip = Read<Asset<Clip>>(node)};
    if (!motion.clip) return motion;
    // Kept in the order of the tracks, because Mix uses one index for both.
    for (const Clip::Track& track : motion.clip->tracks) motion.channels.push_back(ChannelOf(track.path));
    return motion;
  }

  AnimatorGraph::Motion ReadMix(const DataNode& node) {
    const bool blends = node.Find("blend") != nullptr;
    const std::string_view how = blends ? "blend" : "choose";
    // Only the word that was found is allowed, so a node with both `blend` and `choose` is
    // refused.
    node.AllowOnly({how, "among"});
    AnimatorGraph::Motion mix{.parameter = ParameterOf(node[how].Text(), node), .blends = blends};
    for (const DataNode& entry : node["among"].Entries()) {
      // The key is the threshold: in {0: A, 1: B} the entry B stands at 1.
      const float threshold = Read<float>(entry.WithText(entry.key));
      // Equal values are refused too, since Want divides by the distance between two neighbours.
      if (!mix.among.empty() && threshold <= mix.among.back().threshold) entry.Fail("the values must rise");
      // Reading an entry as a motion is what lets mixes nest.
      mix.among.emplace_back(ReadMotion(entry)).threshold = threshold;
    }
    return mix;
  }

  AnimatorGraph::Transition ReadTransition(const DataNode& node, const DataNode& states) const {
    node.AllowOnly({"to", "when", "not", "atEnd", "fade"});
    // Looked up in the data rather than in the machine, because a transition may lead to a state
    // that has not been read yet.
    const DataNode* target = states.Find(node["to"].Text());
    if (!target) node.Fail("there is no state '" + node["to"].text + "' in this layer");

    // The position among the data's children is also the state's index, as ReadLayer adds one
    // state per entry: the third state gives 2.
    AnimatorGraph::Transition transition{.to = static_cast<int>(target - states.children.data()),
                                         .fadeSeconds = ReadOr(node, "fade", usualFadeSeconds),
                                         .atEnd = ReadOr(node, "atEnd", false)};
    // `when` and `not` fill one list, and all of it must hold.
    if (const DataNode* tests = node.Find("when")) ReadConditions(*tests, true, transition.conditions);
    if (const DataNode* tests = node.Find("not")) ReadConditions(*tests, false, transition.conditions);
    return transition;
  }

  void ReadConditions(const DataNode& node, bool equal, std::vector<AnimatorGraph::Condition>& conditions) const {
    // A bare name asks for the value 1, which is what SetTrigger stores. So `when: Wave` holds
    // once Wave is set.
    if (node.IsText()) return conditions.push_back({ParameterOf(node.text, node), 1, equal});
    for (const DataNode& test : node.Entries()) {
      // Each entry is a test of its own: `not: {Gait: 1, Load: 2}` needs Gait to differ from 1 and
      // Load from 2.
      conditions.push_back({ParameterOf(test.key, test), Read<float>(test), equal});
    }
  }

  int ParameterOf(const std::string& name, const DataNode& place) const {
    const int index = graph.FindParameter(name);
    if (index < 0) place.Fail("there is no parameter '" + name + "'");
    return index;
  }

  int ChannelOf(const PropertyPath& path) {
    // Clips that drive the same property of the same object share a channel, which is how their
    // values can be mixed. A path not seen before gets the next index.
    const size_t index = std::find(graph.properties.begin(), graph.properties.end(), path) - graph.properties.begin();
    if (index == graph.properties.size()) graph.properties.push_back(path);
    return static_cast<int>(index);
  }

  AnimatorGraph& graph;
};

}  // namespace

AnimatorGraph AnimatorGraph::FromData(const DataNode& node) {
  node.AllowOnly({"parameters", "layers"});
  AnimatorGraph graph;
  if (const DataNode* parameters = node.Find("parameters")) {
    for (const DataNode& entry : parameters->Entries()) graph.parameters.push_back({entry.key, Read<Kind>(entry)});
  }
  GraphReader reader(graph);
  for (const DataNode& layer : node["layers"].Items()) graph.layers.push_back(reader.ReadLayer(layer));
  return graph;
}

int AnimatorGraph::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
