#pragma once

#include <optional>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class Sprite;

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec4 color{1};
  // The shape's `glow`, `nightGlow`, `gloss` and `tinted`.
  Vec4 finish{0, 0, 0, 1};
  Vec2 uv;
  int picture = -1;  // Among the mesh's pictures.

  bool operator==(const MeshVertex&) const = default;
};

// Triangles in the order of drawing: the solid ones, the labels, the glass, the `shadow` shapes.
struct MeshGeometry {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  int labelsStart = 0;
  int glassStart = 0;
  int shadowsStart = 0;
};

// A model: shapes with vertex colours, merged when it is loaded. Sizes are whole extents in metres, the front is -z,
// and the file is a group like any other. Document.h's `use`, `each` and `$names` work throughout.
//
//   color: $wood
//   shade: 0.2
//   shapes:
//     - {box: [1, 0.06, 0.5], at: [0, 0.7, 0], bevel: 0.015}
//     - {cylinder: [0.03, 0.7], on: [0.42, 0, 0.18], mirror: xz, skip: [top, bottom], color: $ink}
//     - {use: Models/Goods/Apple, at: [0, 0.73, 0], turn: [0, 30, 0]}
//     - {shadow: [1, 0.5]}
//
// Shapes, centred on their origin unless they are given by points:
//   box: [x, y, z]             bevel; round (steps in the bevel, 1); taper: [x, z] (the top's share of the size);
//                              lean: [x, z] (how far the top is pushed aside). 12 triangles, 44 with a bevel.
//   cylinder: [radius, height] top (the upper radius); bevel.
//   cone: [radius, height]
//   capsule: [radius, height]  top (the upper radius); rings (in each end, 2).
//   sphere: radius | [x, y, z] rings (6); dome: true (the upper half only).
//   torus: [radius, thickness] lies flat; thickness is the tube's radius; rings (round the tube, 6).
//   lathe: [[radius, y], ...]  from the bottom up; start or end at radius 0 to close it. [radius, y, colour] paints
//                              from that point on. crease (edges sharper than this stay hard, 50 degrees).
//     These six turn about y and take sides (10), arc (degrees, centred on the front) and stripes: [colours].
//   extrude: [[x, y], ...]     any outline that does not cross itself; depth (along z); bevel; crease (35);
//                              corners (radius that rounds the outline).
//   tube: [[x, y, z], ...]     radius, or one for each point; sides (6); corners (radius of its bends); closed: true.
//   quad: [x, y]               faces -z; corners (radius).
//   disc: radius               faces -z; sides (12).
//   tiles: [x, z]              a floor: tile (size, or [x, z]); stripes (colours, laid as a chequer); vary (0.02, how
//                              much tiles differ); grout (colour) and gap (its width, 0.015).
//   label: [x, y]              faces -z; picture (a sprite's path, or one written in place), fitted inside the size;
//                              bend (the radius of the can it is wrapped round, whose axis lies that far behind it).
//                              Keep it 0.002 clear of what it is on.
//   shadow: [x, z]             a soft patch on the ground under something that big; soft (its rim, 0.25); strength.
//   shapes: [...]              a group.
//
// On any shape or group, in the order in which they apply:
//   skip: [bottom, back]       leaves out hidden faces: left, right, bottom, top, front, back.
//   gradient: [from, to]       colours from its foot to its top, or with `along: x` or `z` across it.
//   shade: 0.25                that much darker at its foot (or with a minus at its top): cheap depth, use it freely.
//   scale, turn, at            as on objects. `on` in place of `at` says where its lowest point goes.
//   repeat: [5, [0.2, 0, 0]]   that many, each one step on.     around: 6   that many, turned about the parent's y.
//   mirror: x                  adds its mirror image across the parent's origin; xz makes four.
//
// Handed down to all that is inside a group:
//   color                      with an alpha below 1, glass.
//   gloss: 0 to 1              a highlight: fruit, cans, paint, steel (0.1).
//   glow: 0 to 1               shines by itself.     nightGlow: 0 to 1   shines in lamplight's colour after dusk.
//   tinted: false              keeps its colour whatever the material or tint: the hand at the end of a sleeve.
//   flat: true                 shows its facets.     twoSided: true      is seen from behind too.
class Mesh {
 public:
  static constexpr std::string_view extension = ".model.yaml";
  static Mesh FromData(const DataNode& node);

  // Without its `shadow` shapes.
  const Bounds& GetBounds() const { return bounds; }
  int TriangleCount() const { return static_cast<int>(geometry.indices.size() / 3); }

  const MeshGeometry& Geometry() const { return geometry; }
  // For a small model seen from afar: no bevels, fewer sides and no tiny shapes. Null when that would save little.
  const MeshGeometry* CoarseGeometry() const { return coarse ? &*coarse : nullptr; }

  struct Picture {
    Asset<Sprite> sprite;
    Vec2 size;  // Of its label, in metres.
  };
  const std::vector<Picture>& Pictures() const { return pictures; }

 private:
  MeshGeometry geometry;
  std::optional<MeshGeometry> coarse;
  std::vector<Picture> pictures;
  Bounds bounds;
};

}  // namespace engine
