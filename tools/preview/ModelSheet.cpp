/*
 * Turns a list of models into one captioned contact sheet, and offers the camera that this needs.
 * The list becomes shots, and the sheet is cut into equal cells. One camera and one floor serve
 * all the cells, while the models take turns: each is set down, framed, photographed, pasted in
 * and switched off.
 */
#include "ModelSheet.h"

#include "engine/core/Error.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Parse.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

constexpr int captionHeight = 20;

struct Shot {
  std::string path;
  Vec2 view = threeQuarterView;
};

template <class T>
T FromYaml(const std::string& yaml) {
  return Read<T>(DataNode::ParseYaml(yaml, "(preview)"));
}

std::vector<Shot> ListShots(const std::string& list) {
  std::vector<Shot> shots;
  for (const std::string& name : Split(list, ',')) {
    // A name that is itself a model counts as one; otherwise it is taken as a folder to list.
    if (assets::Find<Mesh>(name)) {
      shots.push_back({name});
      continue;
    }
    for (const std::string& path : assets::List(name, Mesh::extension)) shots.push_back({path});
  }
  if (shots.empty()) throw Error("There is no model at " + list);
  // A single model would leave the sheet to one picture, so it is shown from four sides instead.
  if (shots.size() > 1) return shots;
  const std::string path = shots[0].path;
  return {{path}, {path, {5, 0}}, {path, {22, 150}}, {path, {60, 60}}};
}

// Stands the camera as near as the model allows.
void Frame(const Bounds& bounds, Vec2 view) {
  Camera& camera = *Camera::Main();
  const Quat rotation = FromEuler({view, 0});
  float distance = 0;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number pick the corner: 5 is binary 101, which gives (0.5, -0.5, 0.5).
    const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
    const Vec3 seen = glm::conjugate(rotation) * (side * bounds.Size());
    // The distance at which this corner just fits, with a tenth to spare. A corner nearer to the
    // camera has a negative z and needs more: 1 to the side, a half extent of 0.2 and z of -0.5
    // give 5.5 + 0.5 = 6.
    const Vec2 needed = glm::abs(Vec2(seen)) / camera.HalfExtent() * 1.1f - seen.z;
    distance = std::max({distance, needed.x, needed.y});
  }
  camera.Object().SetPose(bounds.Center() - rotation * axis::forward * distance, rotation);
  camera.nearPlane = distance / 20;
}

Raster Caption(const Shot& shot, const Mesh& mesh, int width) {
  const Vec3 size = mesh.GetBounds().Size();
  const std::string text = fmt::format("{}  {}t  {:.2f}x{:.2f}x{:.2f}", shot.path.substr(shot.path.rfind('/') + 1),
                                       mesh.TriangleCount(), size.x, size.y, size.z);
  return FromYaml<Sprite>(fmt::format("{{size: [{0}, {1}], layers: [{{rect: [{0}, {1}], color: '#2B3A4A'}}, "
                                      "{{text: '{2}', fontSize: 14}}]}}",
                                      width, captionHeight, text))
      .Render({width, captionHeight});
}

}  // namespace

void LookFrom(Vec3 eye, Vec3 target, float fieldOfView) {
  // The old main camera gives up its tag, so that Camera::Main finds the new one, which Frame then
  // moves.
  if (const Handle<Camera> other = Camera::Main()) other->Object().SetTag("");
  SceneObject& object = SceneObject::Create("Preview camera");
  object.SetTag("MainCamera");
  object.SetPose(eye, LookRotation(target - eye));
  object.AddComponent<Camera>().fieldOfView = fieldOfView;
}

Bitmap DrawModelSheet(const std::string& list, glm::ivec2 size) {
  const std::vector<Shot> shots = ListShots(list);
  const int count = static_cast<int>(shots.size());
  // Keeps the cells close to the sheet's own shape: 12 shots on 1280x720 give 3 rows, 4 columns
  // and cells of 320x240. At least one row, or the next line would divide by zero.
  const int rows = std::max(1, RoundToInt(std::sqrt(static_cast<float>(count * size.y) / size.x)));
  const int columns = (count + rows - 1) / rows;
  const glm::ivec2 cell = size / glm::ivec2(columns, rows);
  platform::SetScreenSize(cell - glm::ivec2(1, captionHeight));

  LookFrom({}, axis::forward, 24);
  auto& floor = SceneObject::Create("Floor").AddComponent<MeshRenderer>();
  floor.SetMesh(FromYaml<Asset<Mesh>>("{tiles: [200, 200], tile: 200, color: '#B4B9C0', gloss: 0}"));

  Raster sheet(size);
  for (int i = 0; i < count; ++i) {
    const Asset<Mesh> mesh = assets::Load<Mesh>(shots[i].path);
    auto& model = SceneObject::Create("Model").AddComponent<MeshRenderer>();
    model.SetMesh(mesh);
    // Lifts a model that reaches below zero, and keeps its base just off the floor: a lowest point
    // of -0.5 gives 0.502.
    model.Object().SetPosition(axis::up * (0.002f - std::min(0.0f, mesh->GetBounds().min.y)));
    Frame(model.WorldBounds(), shots[i].view);

    // Heights count from the bottom, so the first row gets the highest corner. The caption takes
    // the foot of the cell and the picture sits above it.
    const glm::ivec2 corner(i % columns * cell.x, size.y - (i / columns + 1) * cell.y);
    sheet.Draw(Raster(TakeScreenshot()), corner + glm::ivec2(0, captionHeight));
    sheet.Draw(Caption(shots[i], *mesh, cell.x - 1), corner);
    model.SetEnabled(false);
  }
  return sheet.ToBitmap();
}
