#include "engine/render/draw/SurfacePass.h"

#include "engine/render/draw/SceneBlock.h"
#include "engine/render/draw/SunShadow.h"
#include "engine/render/draw/SurfaceShader.h"

namespace engine::draw {
namespace {

constexpr float smallestSeen = 0.007f;  // Of the screen's height.

// A small mesh draws its labels with its body, which saves a call. A large one would pay for the picture on every
// pixel.
bool DrawsLabelsWithBody(const Batch& batch) {
  return batch.mesh->pictures && glm::length(batch.mesh->mesh->GetBounds().Size()) < 0.7f;
}

// A mesh with labels has no coordinates left for a material's texture.
GLuint BodyTexture(const Batch& batch) { return batch.mesh->pictures ? 0 : batch.texture; }

}  // namespace

void SurfacePass::Prepare(const View& view, MeshStore& meshes, bool withLamps) {
  hasLamps = withLamps;
  batches.Clear();
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    const Bounds& box = renderer->WorldBounds();
    if (!renderer->GetMesh() || !view.frustum.Touches(box)) continue;
    const float size = view.ApparentSize(box);
    // By its far side, so that floors and walls come after what hides them.
    const float distance = glm::distance(box.Center(), view.eye) + glm::length(box.Size()) / 2;
    if (size >= smallestSeen) batches.Add(*renderer, meshes, distance, size);
  }
  batches.Upload();
}

void SurfacePass::DrawSolid() {
  for (const Batch& batch : batches.All()) {
    if (batch.translucent) continue;
    if (DrawsLabelsWithBody(batch)) {
      glEnable(GL_BLEND);
      Draw(batch, 0, batch.Source().glassStart, batch.mesh->pictures);
      glDisable(GL_BLEND);
    } else {
      Draw(batch, 0, batch.Source().labelsStart, BodyTexture(batch));
    }
  }
}

void SurfacePass::DrawLabels() {
  for (const Batch& batch : batches.All()) {
    if (batch.translucent || DrawsLabelsWithBody(batch)) continue;
    Draw(batch, batch.Source().labelsStart, batch.Source().glassStart, batch.mesh->pictures);
  }
}

void SurfacePass::DrawTranslucent() {
  for (auto batch = batches.All().rbegin(); batch != batches.All().rend(); ++batch) {
    const MeshGeometry& source = batch->Source();
    if (!batch->translucent) {
      Draw(*batch, source.glassStart, static_cast<int>(source.indices.size()), 0, glassy);
      continue;
    }
    // Its depth goes first, so that only the nearest side of a ghost shows.
    for (const bool depthOnly : {true, false}) {
      glDepthMask(depthOnly);
      glColorMask(!depthOnly, !depthOnly, !depthOnly, !depthOnly);
      Draw(*batch, 0, source.shadowsStart, batch->mesh->pictures ? batch->mesh->pictures : batch->texture);
    }
  }
}

void SurfacePass::Draw(const Batch& batch, int from, int to, GLuint texture, int features) {
  if (from == to) return;
  features |= (texture ? pictured : 0) | (hasLamps ? lamplit : 0);
  std::optional<gl::Program>& program = programs[features];
  if (!program) {
    program.emplace(
        std::string(Batches::shaderInputs).append(surfaceVertexShader), surfaceFragmentShader,
        fmt::format("#define PICTURED {}\n#define GLASSY {}\n#define LAMPLIT {}\n#define SOFT_SHADOW {:d}\n{}",
                    features & pictured, features & glassy, features & lamplit, !gl::IsSoftware(),
                    SceneBlock::Declaration()));
    program->Use();
    program->Set("sunShadow", SunShadow::textureUnit);
  }
  program->Use();
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_CULL_FACE);
  batches.Draw(batch, from, to);
  glDisable(GL_CULL_FACE);
}

}  // namespace engine::draw
