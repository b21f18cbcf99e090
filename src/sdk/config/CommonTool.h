#pragma once

namespace Vemlo::CommonTool {

// Whether this build is for overseas rather than for the mainland.
bool IsSeaApp();

}  // namespace Vemlo::CommonTool
