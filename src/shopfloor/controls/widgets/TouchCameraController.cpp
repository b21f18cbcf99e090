/*
 * Registers the component, whose drag methods are all empty.
 */
#include "shopfloor/controls/widgets/TouchCameraController.h"

ENGINE_COMPONENT(TouchCameraController);
