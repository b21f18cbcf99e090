/*
 * Gives the agent its next stop only while it has no destination; with 3 stops, the fourth leg
 * leads to the first again.
 */
#include "engine/navigation/Patrol.h"

#include "engine/navigation/NavAgent.h"

namespace engine {

ENGINE_COMPONENT(Patrol);

void Patrol::OnUpdate() {
  NavAgent& agent = *GetComponent<NavAgent>();
  if (!agent.Destination() && !stops.empty()) agent.SetDestination(stops[legsBegun++ % stops.size()]->Position());
}

}  // namespace engine
