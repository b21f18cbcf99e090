#pragma once

namespace engine {
class SceneObject;
}

// Keeps layout groups and fitted rectangles in order. Changes of children, sizes and texts are noticed by themselves
// and worked off once, before the next touch or drawing; a screen on which nothing changes costs nothing.
namespace engine::layout {

// Lays out all below the object at once, and the groups that it is a member of. It need not be active.
void RebuildNow(SceneObject& object);

// Something that the layout of this object depends on has changed.
void MarkDirty(SceneObject& object);

// Rebuilds what is dirty.
void Settle();

}  // namespace engine::layout
