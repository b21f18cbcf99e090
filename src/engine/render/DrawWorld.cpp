/*
 * Clears the screen and, if there is a camera, draws the world through a fixed order of passes
 * that share one depth buffer and one store of meshes. Each pass relies on the OpenGL state that
 * the steps before it have set.
 */
#include "engine/render/DrawWorld.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/draw/ContactShadowPass.h"
#include "engine/render/draw/EdgeSmoothing.h"
#include "engine/render/draw/LinePass.h"
#include "engine/render/draw/SceneBlock.h"
#include "engine/render/draw/SkyPass.h"
#include "engine/render/draw/SunShadow.h"
#include "engine/render/draw/SurfacePass.h"

namespace engine {
namespace {

using namespace draw;

struct WorldPasses {
  void Draw(const Camera& camera) {
    const View view(camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // For colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    meshes.DropUnused();
    sunShadow.Refresh(view, meshes);
    // Comes after the shadow's refresh, whose matrix it uploads, and before the surfaces, which
    // need to know about lamps.
    const bool hasLamps = scene.Upload(view, sunShadow.Matrix());
    surfaces.Prepare(view, meshes, hasLamps);

    glViewport(0, 0, view.screen.x, view.screen.y);
    surfaces.DrawSolid();
    // From here on things are tested against the solid surfaces but leave no depth of their own.
    glDepthMask(GL_FALSE);
    sky.Draw();
    glEnable(GL_BLEND);
    surfaces.DrawLabels();
    contactShadows.Draw(view);
    surfaces.DrawTranslucent();
    lines.Draw(view, meshes);

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    smoothing.Apply(view.screen);
    gl::StartFilling();
    glBindVertexArray(0);
  }

  MeshStore meshes;
  SceneBlock scene;
  SunShadow sunShadow;
  SurfacePass surfaces;
  SkyPass sky;
  ContactShadowPass contactShadows;
  LinePass lines;
  EdgeSmoothing smoothing;
};

}  // namespace

void DrawWorld() {
  FrameStatistics::Latest() = {};
  // A scissor left on would confine the clear to its rectangle.
  for (const GLenum feature : {GL_SCISSOR_TEST, GL_BLEND, GL_CULL_FACE, GL_DITHER}) glDisable(feature);
  glActiveTexture(GL_TEXTURE0);
  // glClear leaves the depth alone while its mask is off.
  glDepthMask(GL_TRUE);
  glViewport(0, 0, platform::ScreenSize().x, platform::ScreenSize().y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  if (const Handle<Camera> camera = Camera::Main()) {
    // Made at the first draw with a camera, when the OpenGL context exists, and kept for later
    // frames.
    static WorldPasses passes;
    passes.Draw(*camera);
  }
}

}  // namespace engine
