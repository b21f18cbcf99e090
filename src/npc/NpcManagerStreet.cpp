/*
 * Turns the walk lines of the scene into lists of points and keeps pedestrians moving along them.
 * A LineCursor holds a walk's line, next point and direction; NextPos advances it, and
 * SomeoneNeedNewStart picks another when the line has ended. The lines are read once, before any
 * walk begins.
 */
#include "engine/core/Random.h"
#include "foundation/managers/GameManager.h"
#include "npc/NpcManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonalSpace.h"
#include "npc/pedestrians/Npc_Pedestrian.h"

using namespace engine;

void NpcManager::InitLineMap() {
  for (const Handle<SceneObject>& line : Object().Children()) {
    std::vector<Vec3> points;
    for (const SceneObject* point : line->ChildView()) points.push_back(point->Position());
    if (!lineDic.Add(line->Name(), std::move(points))) throw Error("two walk lines are named " + line->Name());
    // The positions are copied by now, so the markers themselves are no longer needed.
    line->Destroy();
  }
}

Routine NpcManager::CreateAllPeople() {
  co_await Until([] { return GameManager::Instance()->OnTheGame(); });
  for (const int sex : {man, woman}) {
    // The men come first, then the women. An odd maxCount loses one: 7 gives 3 of each.
    for (int i = 0; i < maxCount / 2; ++i) {
      CreateAWalkMan(sex);
      co_await Seconds(random::Between(1, 2));
    }
  }
}

Npc_Behaviour& NpcManager::CreateAWalkMan(int sex) {
  LineCursor way = FromAnEnd(RandomLine());
  // Only the direction of the end is kept. A random point replaces its index, so the first crowd
  // is spread along the lines.
  way.index = random::IntBetween(0, LastIndexOf(way.line));
  const Vec3 start = GetLineMapPos(way.line, way.index);

  Npc_Behaviour& person = InstantiateNpcAssets(sex, start);
  person.RenewDressed(false);
  person.BePedestrian().StartWandering(way, start);
  return person;
}

const std::string& NpcManager::RandomLine() const {
  return std::next(lineDic.begin(), random::Index(lineDic.size()))->first;
}

// A direction, and the line's end from which it starts.
LineCursor NpcManager::FromAnEnd(const std::string& line) const {
  if (random::Value() > 0.5f) return {line, 0, LineCursor::forwards};
  return {line, LastIndexOf(line), LineCursor::backwards};
}

int NpcManager::LastIndexOf(const std::string& lineID) const { return static_cast<int>(lineDic.At(lineID).size()) - 1; }

Vec3 NpcManager::GetLineMapPos(const std::string& lineID, int posIndex) const {
  return lineDic.At(lineID).at(posIndex);
}

bool NpcManager::NextPos(LineCursor& cursor, Vec3& target) const {
  // The index steps past either end before the walk counts as over. Backwards on three points it
  // gives 2, 1 and 0, and the call that finds -1 returns true.
  if (cursor.index < 0 || cursor.index > LastIndexOf(cursor.line)) return true;
  target = GetLineMapPos(cursor.line, cursor.index);
  cursor.index += cursor.direction;
  return false;
}

Routine NpcManager::SomeoneNeedNewStart(Npc_Pedestrian& npcBrain, std::string endedLine) {
  LineCursor way;
  do {
    way.line = RandomLine();
    co_await NextFrame();
    // In a do loop, continue goes to the condition, which holds for the ended line, so another is
    // drawn. This is why at least two lines are needed.
    if (way.line == endedLine) continue;
    way = FromAnEnd(way.line);
    co_await NextFrame();
  } while (way.line == endedLine || std::ranges::count(lastUsePoint, way) > 0);

  lastUsePoint.push_back(way);
  // At most one restart fewer than there are lines is remembered, so the search can always
  // succeed. With 4 lines, the other 3 offer 6 starts, of which no more than 3 are barred.
  if (lastUsePoint.size() >= lineDic.size()) lastUsePoint.pop_front();
  co_await Seconds(random::Value());
  npcBrain.StartWandering(way, GetLineMapPos(way.line, way.index));
  npcBrain.Object().GetComponentInChildren<PersonalSpace>()->Place();
}
