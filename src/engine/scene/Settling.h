#pragma once

#include <functional>

// Work that must see where all of the frame's steps have left the world, such as keeping walkers apart: once a frame,
// after every late step, in the order of adding. It belongs to no object, so no component that comes, goes or is
// switched off and on within the frame can put it out of its place.
namespace engine::settling {

// For the life of the process. An error in a step is logged and ends only that step.
void Add(std::function<void()> step);

// For the frame loop.
void Run();

}  // namespace engine::settling
