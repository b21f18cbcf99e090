/*
 * Starts one scale tween of 0.8 seconds that runs back and forth.
 */
#include "shopfloor/controls/widgets/StartAni.h"

#include "engine/motion/Tween.h"

using namespace engine;

ENGINE_COMPONENT(StartAni);

void StartAni::OnStart() { tween::ScaleTo(Object(), {1.2f, 1.2f, 0}, 0.8f).BackAndForth(); }
