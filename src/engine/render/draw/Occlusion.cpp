/*
 * Tells whether a box in the world lies behind large triangles, using a coarse picture that holds
 * 1 / distance of the nearest painted surface at each pixel. Begin empties the picture and sets
 * the matrix, Add cuts faces at the near limit and has Paint fill them in, and Hides compares a
 * box with the pixels it covers. So Begin comes first, and occluders before questions. Doubtful
 * boxes count as visible, which costs a needless draw but loses nothing from view.
 */
#include "engine/render/draw/Occlusion.h"

#include <algorithm>

namespace engine::draw {
namespace {

constexpr float leastFaceArea = 0.12f;  // Square metres.
constexpr size_t mostFaces = 200;
constexpr float floorHeight = 0.05f;
constexpr float leastPixels = 8;
constexpr float nearest = 0.15f;
constexpr float slack = 0.02f;  // So that nothing hides itself.

float Area(const Occlusion::Face& face) { return glm::length(glm::cross(face[1] - face[0], face[2] - face[0])) / 2; }

}  // namespace

std::vector<Occlusion::Face> Occlusion::FacesOf(const MeshGeometry& geometry) {
  std::vector<Face> faces;
  for (int first = 0; first < geometry.labelsStart; first += 3) {
    Face face;
    for (int i = 0; i < 3; ++i) face[i] = geometry.vertices[geometry.indices[first + i]].position;
    const bool isFloor = std::ranges::all_of(face, [](const Vec3& corner) { return std::abs(corner.y) < floorHeight; });
    if (!isFloor && Area(face) >= leastFaceArea) faces.push_back(face);
  }
  std::ranges::stable_sort(faces, std::greater(), Area);
  faces.resize(std::min(faces.size(), mostFaces));
  return faces;
}

void Occlusion::Begin(const Mat4& newViewProjection) {
  viewProjection = newViewProjection;
  // Zero stands for endlessly far, so a pixel that no face reaches hides nothing.
  nearness.assign(width * height, 0);
}

Vec3 Occlusion::ToPicture(Vec4 clip) { return {(Vec2(clip) / clip.w + 1.0f) * Vec2(width, height) / 2.0f, 1 / clip.w}; }

void Occlusion::Add(const std::vector<Face>& faces, const Mat4& pose) {
  const Mat4 toClip = viewProjection * pose;
  // A mirroring pose turns the winding round; taking the corners in reverse order undoes that for
  // Paint's test.
  const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
  for (const Face& face : faces) {
    Vec4 clip[3];
    for (int i = 0; i < 3; ++i) clip[mirrored ? 2 - i : i] = toClip * Vec4(face[i], 1);

    // What is left of it in front of the eye has up to four corners.
    Vec3 corners[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
      const Vec4& from = clip[i];
      const Vec4& to = clip[(i + 1) % 3];
      if (from.w >= nearest) corners[count++] = ToPicture(from);
      // An edge that crosses the limit gets a corner there: from w 0.05 to w 0.55 it lies (0.15 -
      // 0.05) / 0.5 = 0.2 of the way along. This must precede the division by w.
      if ((from.w >= nearest) != (to.w >= nearest)) {
        corners[count++] = ToPicture(glm::mix(from, to, (nearest - from.w) / (to.w - from.w)));
      }
    }
    for (int i = 2; i < count; ++i) Paint(corners[0], corners[i - 1], corners[i]);
  }
}

void Occlusion::Paint(Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 plane = glm::cross(b - a, c - a);
  if (!(-plane.z >= 2 * leastPixels)) return;  // Too small, or seen from behind.
  // Change of nearness per pixel in x and y. The swaps below keep the plane but lose the winding,
  // so that had to be tested first.
  const Vec2 slope = -Vec2(plane) / plane.z;

  if (b.y < a.y) std::swap(a, b);
  if (c.y < a.y) std::swap(a, c);
  if (c.y < b.y) std::swap(b, c);
  // First pixel whose centre is at or past the edge: left 2.3 gives 2 and right 5.5 gives 5, so 2
  // to 4 are filled.
  const auto firstPixel = [](float edge, float size) {
    return static_cast<int>(std::ceil(glm::clamp(edge - 0.5f, 0.0f, size)));
  };
  const auto crossing = [](Vec3 from, Vec3 to, float y) {
    return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
  };

  for (int row = firstPixel(a.y, height), endRow = firstPixel(c.y, height); row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    const auto [left, right] = std::minmax({crossing(a, c, y), y < b.y ? crossing(a, b, y) : crossing(b, c, y)});
    const float atRowStart = a.z + glm::dot(slope, Vec2(0.5f, y) - Vec2(a));
    float* pixels = &nearness[static_cast<size_t>(row) * width];
    for (int x = firstPixel(left, width), end = firstPixel(right, width); x < end; ++x) {
      pixels[x] = std::max(pixels[x], atRowStart + slope.x * static_cast<float>(x));
    }
  }
}

bool Occlusion::Hides(const Bounds& box) const {
  const Vec4 origin = viewProjection * Vec4(box.min, 1);
  const Vec3 size = box.Size();
  Vec3 low(INFINITY), high(-INFINITY);
  for (int corner = 0; corner < 8; ++corner) {
    Vec4 clip = origin;
    for (int i = 0; i < 3; ++i) {
      if (corner >> i & 1) clip += viewProjection[i] * size[i];
    }
    if (!(clip.w >= nearest)) return false;
    const Vec3 point = ToPicture(clip);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  // Out to the pixel centres all round it, since a face's edge may lie anywhere between two of them.
  const Vec2 last(width - 1, height - 1);
  const glm::ivec2 from = glm::clamp(Vec2(low) - 0.5f, Vec2(0), last);
  const glm::ivec2 to = glm::clamp(Vec2(high) + 0.5f, Vec2(0), last);
  // The nearness of a point 0.02 before the box's nearest corner: at distance 2, pixels must reach
  // 1 / 1.98 = 0.505. Corners nearer than 0.15 were refused above, so the divisor stays positive.
  const float needed = 1 / (1 / high.z - slack);
  for (int y = from.y; y <= to.y; ++y) {
    const float* row = &nearness[static_cast<size_t>(y) * width];
    if (std::any_of(row + from.x, row + to.x + 1, [needed](float pixel) { return pixel < needed; })) return false;
  }
  return true;
}

}  // namespace engine::draw
