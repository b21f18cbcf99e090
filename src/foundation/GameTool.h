#pragma once

// The helpers that the whole game shares, by subject. All are in the namespace GameTool.
#include "foundation/saves/SavedValues.h"
#include "foundation/tools/DebugDrawing.h"
#include "foundation/tools/Logging.h"
#include "foundation/tools/ObjectTree.h"
#include "foundation/tools/SdkServices.h"
#include "foundation/tools/TimeAndNumbers.h"
