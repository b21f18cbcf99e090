/*
 * Finds or adds one outline, then switches it on and off and changes its look. Setup happens once,
 * either by an explicit call or on first use through EnsureOutline, and leaves the outline dark.
 * needKeepLight blocks LightDown until CancelKeepLight or a later SetHightLightShow clears it. The
 * pulse is a separate routine that changes only the colour's alpha, so it does not light anything
 * by itself.
 */
#include "shopfloor/items/OutLineItem.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "foundation/tools/Logging.h"

using namespace engine;

ENGINE_COMPONENT(OutLineItem);

void OutLineItem::Describe(Fields& fields) {
  fields("defaultOutLineColor", defaultOutLineColor);
  fields("f_defaultOutLineWidth", f_defaultOutLineWidth);
  fields("colorLoopSpeed", colorLoopSpeed);
  fields("needKeepLight", needKeepLight);
  fields("myLight", myLight);
}

void OutLineItem::OutLineInit(Handle<SceneObject> meshObject) {
  // The flag is set before the work, so a failed setup is not tried again and its error is logged
  // once.
  if (std::exchange(_outLineHasInit, true)) return;
  if (meshObject) m_Mesh = meshObject->GetComponent<MeshRenderer>();
  if (!m_Mesh) m_Mesh = Object().GetComponentInChildren<MeshRenderer>(Search::IncludeInactive);
  // An outline named by the template wins; otherwise one is added beside the mesh.
  if (!myLight && m_Mesh) myLight = m_Mesh->Object().GetOrAddComponent<Outline>();
  if (!myLight) {
    return GameTool::LogError(Object().Name() +
                              "： 全部节点未能找到Mesh组件，无法添加高光脚本，初始化失败，此脚本也不会再进行初始化");
  }
  myLight->color = defaultOutLineColor;
  myLight->width = f_defaultOutLineWidth;
  myLight->SetEnabled(false);
}

bool OutLineItem::EnsureOutline() {
  if (!_outLineHasInit) OutLineInit(nullptr);
  return bool(myLight);
}

bool OutLineItem::IsLit() const { return myLight && myLight->IsEnabled(); }

void OutLineItem::LightUp() {
  // Leaving early when lit also keeps the log to one line for each lighting.
  if (!EnsureOutline() || IsLit()) return;
  myLight->SetEnabled(true);
  GameTool::Log(Object().Name() + "： 点亮了");
}

void OutLineItem::LightDown() {
  // A kept light is tested first, so a refused call does not even set the outline up.
  if (!needKeepLight && EnsureOutline()) myLight->SetEnabled(false);
}

void OutLineItem::CancelKeepLight() {
  needKeepLight = false;
  LightDown();
}

void OutLineItem::SetHightLightShow(Color color, float width, bool needContinue, bool needSet) {
  // Capped before use, so the stored default is within the limit too.
  width = std::min(width, Outline::widest);
  // Setup may run here and apply the old defaults, so the new look has to come after it.
  if (EnsureOutline()) {
    myLight->color = color;
    myLight->width = width;
    myLight->SetEnabled(true);
  }
  if (needSet) {
    defaultOutLineColor = color;
    f_defaultOutLineWidth = width;
  }
  // Assigned either way, so passing false releases a light that was kept, though it stays lit
  // until LightDown.
  needKeepLight = needContinue;
}

void OutLineItem::ToggleColorAlphaLoop(bool enable) {
  if (!_outLineHasInit) return GameTool::LogWarning(Object().Name() + ": 轮廓尚未初始化，无法启动颜色循环");
  if (!enable) return colorLoopCoroutine.Stop();
  // A running pulse is left alone, so repeated calls do not stack routines.
  if (colorLoopCoroutine.IsDone()) colorLoopCoroutine = StartRoutine(ColorAlphaLoopRoutine());
}

Routine OutLineItem::ColorAlphaLoopRoutine() {
  while (myLight) {
    // Maps the sine from -1..1 to 0..1; at speed 1 a full pulse takes about 6.3 seconds.
    myLight->color.a = static_cast<float>(std::sin(time::Now() * colorLoopSpeed) * 0.5 + 0.5);
    co_await NextFrame();
  }
}
