#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Fields.h"

namespace engine {

// Makes an image a sheet of its colour with a soft-edged hole. It reads these parameters, in the image's own units
// from the centre of its rectangle: "_Center"; "_Slider", a circle's radius; "_SliderX" and "_SliderY", half a
// rectangle's width and height. One that was never set reads as zero.
//
// A field of type std::shared_ptr<ImageMaterial> is written {hole: circle} or {hole: rectangle, softness: 8}. Copies of
// an object share it.
class ImageMaterial {
 public:
  enum class Hole { Circle, Rectangle };

  void Describe(Fields& fields);

  Vec4 GetVector(const std::string& name) const;
  void SetVector(const std::string& name, Vec4 value) { parameters[name] = value; }
  float GetFloat(const std::string& name) const { return GetVector(name).x; }
  void SetFloat(const std::string& name, float value) { SetVector(name, Vec4(value)); }

  Hole hole = Hole::Circle;
  float softness = 20;  // The width of the edge, which lies outside the hole.

 private:
  std::map<std::string, Vec4> parameters;
};

template <>
struct FieldCodec<std::shared_ptr<ImageMaterial>> {
  static void Read(const DataNode& node, std::shared_ptr<ImageMaterial>& value, SceneObject* /*near*/) {
    value = node.IsEmpty() ? nullptr : std::make_shared<ImageMaterial>(engine::Read<ImageMaterial>(node));
  }
};

}  // namespace engine
