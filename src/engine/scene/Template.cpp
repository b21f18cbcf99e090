/*
 * Reads a template into an object tree and makes copies of its root on demand.
 */
#include "engine/scene/Template.h"

#include <algorithm>

#include "engine/scene/ObjectReader.h"

namespace engine {

ENGINE_ASSET(Template);

Template Template::FromFile(std::string_view path) {
  const DataNode document = assets::ReadDocument(path, extension);
  if (document.children.empty()) document.Fail("the template is empty");

  // The paths being read, outermost first, so that a template reaching itself through others fails
  // instead of recursing for ever.
  static std::vector<std::string_view> beingRead;
  if (std::ranges::count(beingRead, path) > 0) document.Fail("the template refers to itself");
  struct Reading {
    ~Reading() { beingRead.pop_back(); }
  } reading;
  beingRead.push_back(path);

  const Template read = FromData(document);
  // From foes/bat comes bat; with no slash, npos + 1 wraps to 0 and the whole path is the name.
  if (read.root->Name().empty()) read.root->SetName(std::string(path.substr(path.rfind('/') + 1)));
  return read;
}

Template Template::FromData(const DataNode& node) { return {ObjectReader::Read({&node, 1}).front()}; }

SceneObject& Instantiate(std::string_view path, Handle<SceneObject> parent) {
  return assets::Load<Template>(path)->root->Instantiate(parent);
}

}  // namespace engine
