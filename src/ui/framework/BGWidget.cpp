/*
 * Sets the canvas match once, at creation: 2340 by 1080 divides to 2 and gives 0.5, 1920 by 1080
 * gives 1.
 */
#include "ui/framework/BGWidget.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"

ENGINE_COMPONENT(BGWidget);

void BGWidget::OnCreate() {
  const glm::ivec2 screen = engine::platform::ScreenSize();
  GetComponent<engine::Canvas>()->SetMatch(screen.x / screen.y >= 2 ? 0.5f : 1);
}
