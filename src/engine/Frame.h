#pragma once

namespace engine {

// Advances everything by one frame that took `realSeconds`. It draws nothing.
void RunFrame(float realSeconds);

}  // namespace engine
