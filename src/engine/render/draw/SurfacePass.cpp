/*
 * Decides which meshes are worth drawing and draws them in three steps: solid bodies, labels, then
 * glass and translucent meshes. Prepare builds the batches that all three share, so it must run
 * before them in each frame. The steps take separate ranges of a mesh's indices, which run from
 * body to labels to glass, and Draw picks the shader variant for each.
 */
#include "engine/render/draw/SurfacePass.h"

#include "engine/render/Room.h"
#include "engine/render/draw/SceneBlock.h"
#include "engine/render/draw/SunShadow.h"
#include "engine/render/draw/SurfaceShader.h"

namespace engine::draw {
namespace {

constexpr float smallestSeen = 0.007f;      // Of the screen's height.
constexpr float smallestOccluder = 0.9f;    // Metres across.
constexpr float largestLitByVertex = 3.5f;  // Likewise. Lamplight changes little from corner to corner of a rack.

// Measured on the mesh's own box, before any pose, so scaling an object does not change the
// answer.
float SizeOf(const Batch& batch) { return glm::length(batch.mesh->mesh->GetBounds().Size()); }

// A mesh that is small or far away draws its labels with its body, which saves a call. Any other would pay for the
// picture on too many pixels.
bool DrawsLabelsWithBody(const Batch& batch) {
  // DrawSolid and DrawLabels must both go by this answer, or labels would be drawn twice or not at
  // all.
  return batch.mesh->pictures && (SizeOf(batch) < 0.7f || batch.sighting.apparentSize < 0.3f);
}

// A mesh with labels has no coordinates left for a material's texture.
GLuint BodyTexture(const Batch& batch) { return batch.mesh->pictures ? 0 : batch.texture; }

}  // namespace

void SurfacePass::Prepare(const View& view, MeshStore& meshes, bool withLamps) {
  hasLamps = withLamps;
  occlusion.Begin(view.viewProjection);
  const Bounds room = Room::CurrentBounds();
  std::vector<std::pair<const MeshRenderer*, Sighting>> inView;
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    const Bounds& box = renderer->WorldBounds();
    if (!renderer->GetMesh() || !view.frustum.Touches(box)) continue;
    const float size = glm::length(box.Size());
    // The distance reaches past the centre by half the diagonal: a centre 10 away and a diagonal
    // of 2 give 11.
    const Sighting sighting{glm::distance(box.Center(), view.eye) + size / 2, view.ApparentSize(box),
                            StandsInside(box, room)};
    if (sighting.apparentSize < smallestSeen) continue;
    inView.emplace_back(renderer, sighting);
    // What can be seen through must not hide anything.
    if (size > smallestOccluder && renderer->BlendedColor().a >= 1) {
      occlusion.Add(meshes.Of(renderer->GetMesh()).largeFaces, renderer->Object().WorldMatrix());
    }
  }

  batches.Clear();
  // This needs a loop of its own: a box can be judged only when the large faces of all renderers
  // are painted, in whatever order they come.
  for (const auto& [renderer, sighting] : inView) {
    if (!occlusion.Hides(renderer->WorldBounds())) batches.Add(*renderer, meshes, sighting);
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
  // The result of blending depends on order, and this walk runs opposite to DrawSolid's.
  for (auto batch = batches.All().rbegin(); batch != batches.All().rend(); ++batch) {
    const MeshGeometry& source = batch->Source();
    if (!batch->translucent) {
      Draw(*batch, source.glassStart, static_cast<int>(source.indices.size()), 0, glassy);
      continue;
    }
    // Its depth goes first, so that only the nearest side of a ghost shows.
    for (const bool depthOnly : {true, false}) {
      // After both rounds depth writes are off and colour is on, and later batches inherit that.
      // The colour round meets its own depths again, so the depth test must let equal ones pass.
      glDepthMask(depthOnly);
      gl::WriteColor(!depthOnly);
      Draw(*batch, 0, source.shadowsStart, batch->mesh->pictures ? batch->mesh->pictures : batch->texture);
    }
  }
}

void SurfacePass::Draw(const Batch& batch, int from, int to, GLuint texture, int features) {
  if (from == to) return;
  features |= (texture ? pictured : 0) | (batch.sighting.indoors ? 0 : outdoors);
  if (hasLamps) features |= SizeOf(batch) < largestLitByVertex ? lampsByVertex : lampsByPixel;
  std::optional<gl::Program>& program = programs[features];
  if (!program) {
    // Each combination of features is built when first met. A macro gets its bit's own value or 0,
    // so shader code should test for nonzero, not for 1.
    program.emplace(std::string(Batches::shaderInputs).append(surfaceVertexShader), surfaceFragmentShader,
                    fmt::format("#define PICTURED {}\n#define GLASSY {}\n#define OUTDOORS {}\n"
                                "#define LAMPS_BY_PIXEL {}\n#define LAMPS_BY_VERTEX {}\n{}{}",
                                features & pictured, features & glassy, features & outdoors, features & lampsByPixel,
                                features & lampsByVertex, SceneBlock::Declaration(), lamplightShader));
    program->Use();
    // The value stays with the program, so setting it once is enough.
    program->Set("sunShadow", SunShadow::textureUnit);
  }
  program->Use();
  if (texture) glBindTexture(GL_TEXTURE_2D, texture);
  glEnable(GL_CULL_FACE);
  batches.Draw(batch, from, to);
  glDisable(GL_CULL_FACE);
}

}  // namespace engine::draw
