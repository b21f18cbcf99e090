/*
 * Turns a tree of nodes into one surface for bodies and one for shadows. Read calls itself for
 * groups: it merges a node's style with the inherited one, builds a shape or gathers the children,
 * then skips faces, paints, places and multiplies, in that order. A group's own options therefore
 * act on children that already stand in its space. KindOf checks a node's keys before anything is
 * built from it. Label pictures gather in the list the reader was given, and vertices refer to
 * them by index, so entries must keep their places.
 */
#include "engine/render/shapes/ModelReader.h"

#include <algorithm>

#include "engine/render/shapes/Shapes.h"
#include "engine/ui/Sprite.h"

namespace engine::shapes {
namespace {

using Keys = std::vector<std::string_view>;

// A null build marks a group, whose children are read instead.
struct Kind {
  std::string_view name;
  Surface (*build)(const Recipe&);
  Keys options;
};

const Keys commonKeys = {"skip",      "gradient", "along",  "shade",    "scale", "turn",  "at",
                         "on",        "repeat",   "around", "mirror",   "color", "gloss", "glow",
                         "nightGlow", "tinted",   "flat",   "twoSided", "name"};

const Kind kinds[] = {
    {"shapes", nullptr, {}},
    {"box", Box, {"bevel", "round", "taper", "lean"}},
    {"cylinder", Cylinder, {"sides", "arc", "stripes", "top", "bevel"}},
    {"cone", Cone, {"sides", "arc", "stripes", "bevel"}},
    {"capsule", Capsule, {"sides", "arc", "stripes", "top", "rings"}},
    {"sphere", Sphere, {"sides", "arc", "stripes", "rings", "dome"}},
    {"torus", Torus, {"sides", "arc", "stripes", "rings"}},
    {"lathe", Lathe, {"sides", "arc", "stripes", "crease"}},
    {"extrude", Extrusion, {"depth", "bevel", "crease", "corners"}},
    {"tube", Tube, {"radius", "sides", "corners", "closed"}},
    {"quad", Quad, {"corners"}},
    {"disc", Disc, {"sides"}},
    {"tiles", Tiles, {"tile", "stripes", "vary", "grout", "gap"}},
    {"label", Label, {"picture", "bend"}},
    {"shadow", Shadow, {"soft", "strength"}},
};

// Fails on any key that the kind does not take.
const Kind& KindOf(const DataNode& node) {
  // The first match in the table wins. A node that names two shapes then fails below, since no
  // kind lists another's name among its options.
  const Kind* kind = std::ranges::find_if(kinds, [&](const Kind& one) { return node.Find(one.name); });
  if (kind == std::end(kinds)) node.Fail("expected a shape, such as 'box', or a list of 'shapes'");
  for (const DataNode& entry : node.Entries()) {
    if (entry.key == kind->name || std::ranges::count(kind->options, entry.key) ||
        std::ranges::count(commonKeys, entry.key)) {
      continue;
    }
    entry.Fail(
        fmt::format("'{}' takes no '{}'; its own keys are: {}", kind->name, entry.key, fmt::join(kind->options, ", ")));
  }
  return *kind;
}

enum class Axis { X, Y, Z };
// SkipFaces computes with this order: half the index is the axis, and an odd index is the positive
// side. Front is 4, so it means -z, and Back is 5, so +z.
enum class Face { Left, Right, Bottom, Top, Front, Back };

void SkipFaces(Surface& surface, const DataNode& node) {
  // The cosine of about 14 degrees, so slightly tilted faces go too, while a bevel at 45 degrees
  // stays.
  constexpr float squarely = 0.97f;
  for (const Face face : ReadOr(node, "skip", std::vector<Face>())) {
    Vec3 hidden;
    hidden[static_cast<int>(face) / 2] = static_cast<int>(face) % 2 ? 1 : -1;
    std::erase_if(surface.triangles, [hidden](const Triangle& triangle) {
      return glm::dot(glm::normalize(FaceNormal(triangle)), hidden) > squarely;
    });
  }
}

// Calls `paint` with each vertex's colour and how far along the axis it lies, 0 to 1.
template <class Paint>
void PaintAlong(Surface& surface, Axis axis, Paint paint) {
  const Bounds bounds = surface.GetBounds();
  const int i = static_cast<int>(axis);
  surface.ForEachVertex([&](MeshVertex& vertex) {
    // The floor on the size avoids dividing by zero on a flat surface, where the share becomes 0
    // throughout.
    paint(vertex, (vertex.position[i] - bounds.min[i]) / std::max(bounds.Size()[i], 1e-6f));
  });
}

void PaintOver(Surface& surface, const DataNode& node) {
  if (const DataNode* gradient = node.Find("gradient")) {
    const auto ends = Read<std::vector<Color>>(*gradient);
    if (ends.size() != 2) gradient->Fail("a gradient takes two colours");
    PaintAlong(surface, ReadOr(node, "along", Axis::Y), [&](MeshVertex& vertex, float share) {
      // Vertices that show a picture keep their colour, or the gradient would tint the picture.
      if (vertex.picture < 0) vertex.color = Lerp(ends[0], ends[1], share).ToVec4();
    });
  }
  // A shade of 0.4 darkens the bottom to 0.6 and leaves the top as it is; -0.4 does the reverse.
  // It multiplies, so it has to follow the gradient, which overwrites.
  if (const float shade = ReadOr(node, "shade", 0.0f); shade != 0) {
    PaintAlong(surface, Axis::Y, [shade](MeshVertex& vertex, float share) {
      vertex.color *= Vec4(Vec3(1 - std::abs(shade) * (shade > 0 ? 1 - share : share)), 1);
    });
  }
}

void ShowFacets(Surface& surface) {
  for (Triangle& triangle : surface.triangles) {
    const Vec3 normal = glm::normalize(FaceNormal(triangle));
    for (MeshVertex& vertex : triangle) vertex.normal = normal;
  }
}

void AddBackFaces(Surface& surface) {
  // A copy is needed because the surface cannot grow while its own triangles are being read.
  // Normals and winding are both reversed, so that they still agree.
  Surface back = surface;
  back.ForEachVertex([](MeshVertex& vertex) { vertex.normal = -vertex.normal; });
  for (Triangle& triangle : back.triangles) std::swap(triangle[1], triangle[2]);
  surface.Append(back);
}

Mat4 Shift(Vec3 offset) { return glm::translate(Mat4(1), offset); }

Model Place(const Model& model, const DataNode& node) {
  // glm::scale multiplies on the right, so the shape is scaled along its own axes first and turned
  // afterwards.
  const Model turned =
      model.Transformed(glm::scale(glm::mat4_cast(ReadOr(node, "turn", Quat())), ReadOr(node, "scale", Vec3(1))));
  const DataNode* on = node.Find("on");
  if (on && node.Find("at")) on->Fail("give either 'at' or 'on'");
  // With 'on', the body's lowest point after turning lands on the given height: a lowest point of
  // -0.5 and a height of 2 shift it up by 2.5. Shadows have no say in this.
  return turned.Transformed(
      Shift(on ? Read<Vec3>(*on) - axis::up * turned.body.GetBounds().min.y : ReadOr(node, "at", Vec3())));
}

template <class Placing>
Model Copies(const Model& model, const DataNode& countNode, Placing placing) {
  constexpr int mostCopies = 1000;
  const int count = Read<int>(countNode);
  if (count < 0 || count > mostCopies) countNode.Fail(fmt::format("expected from 0 to {} copies", mostCopies));
  Model all;
  // The index starts at 0, which leaves the first copy where the model was. A count of 0 gives an
  // empty model.
  for (int i = 0; i < count; ++i) all.Append(model.Transformed(placing(static_cast<float>(i), count)));
  return all;
}

// Each step multiplies the result of the one before: 3 repeated, 4 around and a mirror of "xz"
// make 3 * 4 * 2 * 2 = 48 copies.
Model Multiply(Model model, const DataNode& node) {
  if (const DataNode* repeat = node.Find("repeat")) {
    if (repeat->Items().size() != 2) repeat->Fail("expected [count, [x, y, z]]");
    const auto step = Read<Vec3>(repeat->children[1]);
    model = Copies(model, repeat->children[0], [step](float i, int) { return Shift(step * i); });
  }
  if (const DataNode* around = node.Find("around")) {
    // Copies turn about the y axis through the origin, 90 degrees apart for a count of 4. Place
    // has run by then, so the node's 'at' sets how wide the circle is.
    model = Copies(model, *around, [](float i, int count) {
      return glm::mat4_cast(FromEuler({0, 360 * i / count, 0}));
    });
  }
  for (const char letter : ReadOr(node, "mirror", std::string())) {
    if (letter < 'x' || letter > 'z') node["mirror"].Fail("expected some of the letters x, y and z");
    Vec3 flip(1);
    flip[letter - 'x'] = -1;
    model.Append(model.Transformed(glm::scale(Mat4(1), flip)));
  }
  return model;
}

}  // namespace

void Model::Append(const Model& other) {
  body.Append(other.body);
  shadows.Append(other.shadows);
}

Model Model::Transformed(const Mat4& matrix) const {
  Model moved = *this;
  if (matrix == Mat4(1)) return moved;
  moved.body.Transform(matrix);
  moved.shadows.Transform(matrix);
  return moved;
}

ModelReader::Style ModelReader::Style::With(const DataNode& node) const {
  Style style = *this;
  style.paint.color = ReadOr(node, "color", Color::FromVec4(paint.color)).ToVec4();
  // The order is the one the surface shader reads: x glow, y night glow, z gloss, w tinted as 0 or
  // 1. A key that is absent keeps the inherited value.
  style.paint.finish = {ReadOr(node, "glow", paint.finish.x), ReadOr(node, "nightGlow", paint.finish.y),
                        ReadOr(node, "gloss", paint.finish.z), ReadOr(node, "tinted", paint.finish.w > 0)};
  style.flat = ReadOr(node, "flat", flat);
  style.twoSided = ReadOr(node, "twoSided", twoSided);
  return style;
}

Model ModelReader::Read(const DataNode& node, const Style& inherited) {
  const Style style = inherited.With(node);
  Model model;
  if (KindOf(node).build) {
    model = ReadShape(node, style);
  } else {
    for (const DataNode& item : node["shapes"].Items()) model.Append(Read(item, style));
  }
  // Runs before Place, so faces and gradients follow the node's own axes, not those it is turned
  // to.
  SkipFaces(model.body, node);
  PaintOver(model.body, node);
  return Multiply(Place(model, node), node);
}

Model ModelReader::ReadShape(const DataNode& node, const Style& style) {
  const Kind& kind = KindOf(node);
  Recipe recipe{node, node[kind.name], style.paint, smallestShape > 0};
  // Has to precede the build, because Label reads labelSize and copies the picture's index with
  // the paint.
  if (kind.build == Label) AddPicture(recipe);

  Surface surface = kind.build(recipe);
  // Shadows leave here, so a coarse model keeps them whatever their size, and neither flat nor
  // twoSided touches them.
  if (kind.build == Shadow) return {.shadows = std::move(surface)};
  // Measures the diagonal before placing. A shape with its own 'scale' is kept, since its final
  // size differs; a scale on a group around it is not considered. At the usual smallest size of 0
  // nothing is dropped.
  if (glm::length(surface.GetBounds().Size()) < smallestShape && !node.Find("scale")) return {};
  if (style.flat) ShowFacets(surface);
  if (style.twoSided) AddBackFaces(surface);
  return {.body = std::move(surface)};
}

void ModelReader::AddPicture(Recipe& recipe) {
  const DataNode& label = recipe.node;
  const auto sprite = engine::Read<Asset<Sprite>>(label["picture"]);
  if (!sprite) label.Fail("a label needs a picture");
  auto picture = std::ranges::find(pictures, sprite, &Mesh::Picture::sprite);
  // Added at the end, so indices already stored in vertices stay valid; a sprite used twice shares
  // one entry.
  if (picture == pictures.end()) picture = pictures.insert(picture, {sprite});

  // The smaller ratio fits the whole picture: a 200 by 100 sprite in a label of 1 by 1 gets 0.005,
  // hence 1 by 0.5.
  const Vec2 room = engine::Read<Vec2>(label["label"]) / sprite->Size();
  recipe.labelSize = sprite->Size() * std::min(room.x, room.y);
  // The entry remembers the largest width and height at which any label shows it.
  picture->size = glm::max(picture->size, recipe.labelSize);
  recipe.paint.picture = static_cast<int>(picture - pictures.begin());
  // A picture keeps its own colours unless the label itself names one.
  recipe.paint.color = ReadOr(label, "color", Color()).ToVec4();
}

}  // namespace engine::shapes
