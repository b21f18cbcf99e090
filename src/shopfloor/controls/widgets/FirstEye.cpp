/*
 * Hooks the start button's click to JoinTheGame when the component starts; that handler is empty.
 */
#include "shopfloor/controls/widgets/FirstEye.h"

#include "engine/ui/widgets/Button.h"

using namespace engine;

ENGINE_COMPONENT(FirstEye);

void FirstEye::Describe(Fields& fields) { fields("btn_Start", btn_Start); }

void FirstEye::OnStart() { btn_Start->onClick.Add(this, &FirstEye::JoinTheGame); }
