/*
 * Draws outlines, then debug lines, as quads from which the fragment shader cuts strokes with
 * round ends. For an outline it collects the silhouette edges seen from the eye and batches the
 * mesh itself. The meshes go into the stencil without colour, and the strokes then fill what is
 * free around them. A mesh's silhouette is built at first use and kept in its MeshStore entry.
 */
#include "engine/render/draw/LinePass.h"

#include "engine/render/DebugLines.h"
#include "engine/render/Outline.h"
#include "engine/render/draw/SceneBlock.h"

namespace engine::draw {
namespace {

// Both ends become pixel positions, and the quad extends by `reach` past them and to each side to
// hold the round ends. An end behind the near plane moves along the stroke first: depths of -1 and
// 3 give 1/4 of the way, and the 1e-4 puts it just in front.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 fromAndReach;
layout(location = 1) in vec4 to;
layout(location = 2) in vec4 color;
flat out vec4 ends;
flat out float reach;
flat out vec4 paint;

// A little towards the eye, or the floor and the neighbours on a shelf would swallow it.
vec4 Project(vec3 place) { return viewProjection * vec4(mix(place, eye.xyz, 0.05), 1.0); }

// Where the stroke comes through the near plane, when this end lies behind it.
vec4 Clipped(vec4 end, vec4 other) {
  float depth = end.z + end.w;
  return depth >= 0.0 ? end : mix(end, other, min(depth / (depth - other.z - other.w) + 1e-4, 1.0));
}

void main() {
  vec4 start = Project(fromAndReach.xyz);
  vec4 finish = Project(to.xyz);
  vec4 a = Clipped(start, finish);
  vec4 b = Clipped(finish, start);
  ends = (vec4(a.xy / a.w, b.xy / b.w) * 0.5 + 0.5) * screen.xyxy;
  reach = fromAndReach.w;
  paint = vec4(color.rgb, 1.0) * color.a;

  vec2 along = normalize(ends.zw - ends.xy + 1e-3);
  vec2 offset = (along * QUAD_CORNER.x + vec2(-along.y, along.x) * QUAD_CORNER.y) * reach;
  gl_Position = QUAD_CORNER.x < 0.0 ? a : b;
  gl_Position.xy += offset / screen.xy * 2.0 * gl_Position.w;
}
)";

// Drops what lies farther than `reach` from the segment. The 1e-6 lets a stroke of no length
// become a dot.
constexpr std::string_view fragmentShader = R"(
flat in vec4 ends;
flat in float reach;
flat in vec4 paint;
out vec4 pixel;

void main() {
  vec2 at = gl_FragCoord.xy - ends.xy;
  vec2 line = ends.zw - ends.xy;
  if (distance(at, line * clamp(dot(at, line) / (dot(line, line) + 1e-6), 0.0, 1.0)) > reach) discard;
  pixel = paint;
}
)";

constexpr std::string_view maskShader = "void main() { gl_Position = viewProjection * vec4(WorldPosition(), 1.0); }";

float ReachInPixels(float width, const View& view) {
  // Half the width, scaled with the screen's height: a width of 4 gives 2.88 pixels at 720 rows
  // and 5.76 at 1440. Debug lines pass 0 and get 1.2 at 720.
  return (1.2f + 0.42f * std::min(width, Outline::widest)) * static_cast<float>(view.screen.y) / 720;
}

}  // namespace

LinePass::LinePass()
    : program(vertexShader, fragmentShader, SceneBlock::Declaration()),
      maskProgram(std::string(Batches::shaderInputs).append(maskShader), "void main() {}", SceneBlock::Declaration()) {}

void LinePass::Draw(const View& view, MeshStore& meshes) {
  DrawOutlines(view, meshes);

  std::vector<Stroke> strokes;
  for (const debug_lines::Line& line : debug_lines::Current()) {
    strokes.push_back({{line.from, ReachInPixels(0, view)}, {line.to, 0}, line.color});
  }
  quads.Draw(program, strokes);
}

void LinePass::DrawOutlines(const View& view, MeshStore& meshes) {
  std::vector<Stroke> strokes;
  outlined.Clear();
  for (const Outline* outline : Outline::All()) {
    if (outline->width <= 0) continue;
    const float reach = ReachInPixels(outline->width, view);
    for (const Handle<MeshRenderer>& renderer : outline->Renderers()) {
      if (!view.frustum.Touches(renderer->WorldBounds())) continue;
      outlined.Add(*renderer, meshes);
      std::optional<Silhouette>& silhouette = meshes.Of(renderer->GetMesh()).silhouette;
      if (!silhouette) silhouette.emplace(renderer->GetMesh()->Geometry());

      const SceneObject& object = renderer->Object();
      // The silhouette works in the mesh's own space, so the eye goes into it and the edges come
      // back out.
      for (const Silhouette::Edge& edge : silhouette->SeenFrom(object.ToLocal(view.eye))) {
        strokes.push_back({{object.ToWorld(edge.from), reach}, {object.ToWorld(edge.to), 0}, outline->color});
      }
    }
  }
  if (strokes.empty()) return;

  // The meshes claim their pixels first and each stroke claims its own, so none is blended twice.
  outlined.Upload();
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  // Replacing on a failed depth test too makes hidden parts of a mesh claim their pixels, so no
  // stroke shows there.
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
  gl::WriteColor(false);
  maskProgram.Use();
  for (const Batch& batch : outlined.All()) outlined.Draw(batch, 0, batch.Source().shadowsStart);
  gl::WriteColor(true);
  // A stroke claims a pixel only where it passes the depth test, which leaves hidden spots free
  // for another.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  quads.Draw(program, strokes);
  glDisable(GL_STENCIL_TEST);
}

}  // namespace engine::draw
