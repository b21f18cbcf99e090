#pragma once

#include <string>
#include <string_view>

#include "engine/assets/DataNode.h"

// Scenes, templates, models and clips share one small language for saying a thing once. It is gone by the time a
// reader sees the data.
//
//   params: {width: 2, tint: $teal}  At the top of a file or of a local piece: names with their defaults. The names in
//                                    Theme.yaml are known everywhere.
//   $tint                            The name's value, whatever its kind. Inside a longer text, its text. $$ is a $.
//   $(width / 2 + 0.1)               Arithmetic (see Arithmetic.h).
//   use: UI/Button                   Starts from that file: UI/Button.piece.yaml, or else a file of this one's kind,
//                                    or else a template.
//   with: {label: ui.ok}             Its params. The other keys beside `use` are laid over it: maps merge, `children`
//                                    are appended, anything else is replaced.
//   change: {Label: {at: [0, 4]}}    Laid over the first descendant of that name, in the same way.
//   local: {leg: {...}}              At the top of a file: pieces for `use: leg`, or `use: File#leg` from elsewhere.
//   each: 3, each: [{x: 1}, {x: 2}]  On a list item: one copy for each, with those names. A plain value is $it, and $i
//                                    counts from 0. each: {row: 2, side: [-1, 1]} makes every combination.
//   if: $name, unless: $name         On a list item: false, 0 and an empty value are no.
namespace engine::assets {

// `path` + `extension` names the file.
DataNode ReadDocument(std::string_view path, std::string_view extension);

}  // namespace engine::assets
