/*
 * Expands the language described in the header into plain data. `Expand` sends each node to the
 * function for its kind, and these call it again for what lies inside; a `use` goes through
 * `ExpandUse` and `ExpandPiece`, which set up the names for the piece. Names are looked up in a
 * chain of `Scope`s, from the innermost outwards. Parsed files are cached and shared, so expansion
 * builds new nodes and leaves the parsed ones as they are.
 */
#include "engine/assets/Document.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/assets/Arithmetic.h"
#include "engine/assets/AssetFiles.h"
#include "engine/text/Parse.h"

namespace engine::assets {
namespace {

// Stops pieces that use each other in a circle. The document itself has depth 0, so 33 uses can be
// nested and the next one fails.
constexpr int deepestUse = 32;

const DataNode& Parsed(const std::string& file) {
  static std::map<std::string, DataNode> files;
  const auto found = files.find(file);
  // References to a map's elements stay valid as more files are added, so scopes can point to
  // them. The file is parsed before its entry is made, so a failure leaves no empty entry behind.
  return found != files.end() ? found->second : files[file] = DataNode::ParseYaml(ReadFile(file), file);
}

// The names that hold at one place of a file.
struct Scope {
  // Not owned: the outer scope must outlive this one, which holds because inner scopes are used
  // only during the call that made them.
  const Scope* outer = nullptr;
  // The file whose `local` pieces a `use` finds first.
  const DataNode* file = nullptr;
  // The ending of the document being read. It is passed on unchanged into the files it uses.
  std::string_view extension;
  int depth = 0;
  std::map<std::string, DataNode, std::less<>> values;

  Scope Inner() const { return {this, file, extension, depth}; }

  const DataNode& ValueOf(std::string_view name, const DataNode& place) const {
    if (const auto found = values.find(name); found != values.end()) return found->second;
    if (!outer) place.Fail(fmt::format("unknown name '${}'", name));
    return outer->ValueOf(name, place);
  }
};

DataNode Expand(const DataNode& node, const Scope& scope);

const Scope& Theme() {
  static const Scope theme = [] {
    Scope scope;
    if (!Locate("Theme.yaml")) return scope;
    scope.file = &Parsed("Theme.yaml");
    // Each entry is expanded with the names above it, so `accent: $teal` works only when `teal` is
    // written earlier.
    for (const DataNode& entry : scope.file->Entries()) scope.values[entry.key] = Expand(entry, scope);
    return scope;
  }();
  return theme;
}

std::string Calculate(std::string_view formula, const DataNode& place, const Scope& scope) {
  const double value = Evaluate(formula, place, [&](std::string_view name) {
    const auto number = ParseDouble(scope.ValueOf(name, place).text);
    if (!number) place.Fail(fmt::format("'{}' is not a number", name));
    return *number;
  });
  // Six decimals hide binary leftovers: 0.1 + 0.2 gives "0.3", not "0.30000000000000004". The sign
  // of zero matters because `Holds` takes "0" as no, but would take "-0" as yes.
  return fmt::format("{}", std::round(value * 1e6) / 1e6 + 0.0);  // Adding 0 turns -0 into 0.
}

// The length of the bracketed text that `text` starts with.
size_t BracketLength(std::string_view text, const DataNode& place) {
  int open = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The first character raises the count to 1, and it returns to 0 at the matching bracket:
    // "(a*(b+1)) x" gives 9.
    open += (text[i] == '(') - (text[i] == ')');
    if (open == 0) return i + 1;
  }
  place.Fail("a ')' is missing");
}

// Copies the text up to each $, puts in what the $ stands for and goes on behind it. Inserted text
// is not searched again, so a $ inside a value stays as it is.
DataNode ExpandText(const DataNode& node, const Scope& scope) {
  std::string result;
  std::string_view rest = node.text;
  for (size_t dollar; (dollar = rest.find('$')) != std::string_view::npos;) {
    result += rest.substr(0, dollar);
    rest.remove_prefix(dollar + 1);
    size_t length = NameLength(rest);
    if (length > 0) {
      DataNode value = scope.ValueOf(rest.substr(0, length), node);
      value.key = node.key;
      // The name is the whole text, as in "$tint" with 4 + 1 = 5 characters, so the value is
      // returned as it is and may be a list or a map. Inside a longer text, `Text` below refuses
      // those.
      if (length + 1 == node.text.size()) return value;
      result += value.Text();
    } else if (rest.starts_with('(')) {
      length = BracketLength(rest, node);
      result += Calculate(rest.substr(0, length), node, scope);
    } else {
      // For "$$" the second $ is skipped too. A $ before anything else, as in "$5", stands for
      // itself and nothing more is skipped.
      length = rest.starts_with('$');
      result += '$';
    }
    rest.remove_prefix(length);
  }
  return node.WithText(result.append(rest));
}

// Takes `over` by value so that its entries can be moved into `base`. {x: 1, y: 2} under {y: 5, z:
// 3} becomes {x: 1, y: 5, z: 3}.
void LayOver(DataNode& base, DataNode over) {
  for (DataNode& entry : over.children) {
    DataNode* under = base.Find(entry.key);
    if (!under) {
      base.children.push_back(std::move(entry));
    } else if (under->IsMap() && entry.IsMap()) {
      LayOver(*under, std::move(entry));
    } else if (entry.key == "children" && under->IsList()) {
      under->children.insert(under->children.end(), entry.Items().begin(), entry.Items().end());
    } else {
      *under = std::move(entry);
    }
  }
}

// Searches depth first, so a match inside an earlier child wins over a later sibling. `node`
// itself is not considered. The answer points into the tree and is lost when a list around it
// grows.
DataNode* FindDescendant(DataNode& node, std::string_view name) {
  DataNode* children = node.Find("children");
  if (!children) return nullptr;
  for (DataNode& child : children->children) {
    if (const DataNode* own = child.Find("name"); own && own->text == name) return &child;
    if (DataNode* found = FindDescendant(child, name)) return found;
  }
  return nullptr;
}

// Expands a whole file or a local piece, with `given` in place of its defaults.
DataNode ExpandPiece(const DataNode& piece, Scope scope, const DataNode& given) {
  const DataNode* params = piece.Find("params");
  // Checked first, so a misspelt param is reported instead of silently leaving the default in
  // force.
  for (const DataNode& value : given.Entries()) {
    if (!params || !params->Find(value.key)) value.Fail(fmt::format("there is no param '{}'", value.key));
  }
  if (params) {
    for (const DataNode& param : params->Entries()) {
      const DataNode* value = given.Find(param.key);
      // Given values were already expanded where the piece is used. Defaults are expanded here in
      // written order, so they can build on earlier params: with {width: 2, half: $(width / 2)},
      // `half` is 1, or 3 when `width` is given as 6.
      scope.values[param.key] = value ? *value : Expand(param, scope);
    }
  }
  return Expand(piece, scope);
}

const DataNode* FindLocal(const DataNode* file, std::string_view name) {
  const DataNode* locals = file ? file->Find("local") : nullptr;
  return locals ? locals->Find(name) : nullptr;
}

DataNode ExpandUse(const DataNode& use, const DataNode& given, const Scope& scope) {
  if (scope.depth > deepestUse) use.Fail("this uses itself");
  if (const DataNode* local = FindLocal(scope.file, use.Text())) {
    // A local piece also sees the names that hold where it is used, because its scope lies inside
    // the user's.
    Scope inner = scope.Inner();
    ++inner.depth;
    return ExpandPiece(*local, inner, given);
  }

  const std::vector<std::string> names = Split(use.Text(), '#');
  std::string fileName = names[0] + ".piece.yaml";
  if (!Locate(fileName)) fileName = names[0] + std::string(scope.extension);
  if (!Locate(fileName)) fileName = names[0] + ".template.yaml";
  if (!Locate(fileName)) use.Fail(fmt::format("there is no '{}' to use", names[0]));
  const DataNode& file = Parsed(fileName);
  const DataNode* piece = names.size() > 1 ? FindLocal(&file, names[1]) : &file;
  if (!piece) use.Fail(fmt::format("{} has no local piece '{}'", fileName, names[1]));
  // A piece from a file starts from the theme alone: it sees none of the user's names except those
  // handed over by `with`. Its own file becomes the place to look for local pieces.
  return ExpandPiece(*piece, {&Theme(), &file, scope.extension, scope.depth + 1}, given);
}

DataNode ExpandMap(const DataNode& node, const Scope& scope) {
  static const std::set<std::string_view> directives = {"params", "local", "use", "with",
                                                        "change", "each",  "if",  "unless"};
  DataNode own{.kind = DataNode::Kind::Map, .key = node.key, .file = node.file, .line = node.line};
  for (const DataNode& entry : node.children) {
    // These keys steer the expansion and must not reach the reader, which would refuse them as
    // unknown fields.
    if (directives.contains(entry.key)) continue;
    own.children.push_back(Expand(entry, scope));
    if (entry.key.find('$') != std::string::npos)
      own.children.back().key = Expand(entry.WithText(entry.key), scope).text;
  }

  const DataNode* use = node.Find("use");
  const DataNode* with = node.Find("with");
  const DataNode* change = node.Find("change");
  if (!use) {
    if (with || change) node.Fail("'with' and 'change' need a 'use'");
    return own;
  }
  // `use` and `with` are expanded with the user's names, so `use: $kind` can choose the piece.
  DataNode used = ExpandUse(Expand(*use, scope), with ? Expand(*with, scope) : DataNode(), scope);
  used.key = node.key;
  // The map's own keys go on before the changes, so `change` can also reach children that were
  // appended here.
  LayOver(used, std::move(own));
  // `changes` is a named variable because `Entries` answers a reference into it, which must stay
  // valid for the whole loop.
  for (const DataNode changes = change ? Expand(*change, scope) : DataNode(); const DataNode& one : changes.Entries()) {
    DataNode* target = FindDescendant(used, one.key);
    if (!target) one.Fail(fmt::format("there is no '{}' to change", one.key));
    LayOver(*target, one);
  }
  return used;
}

bool Holds(const DataNode& condition, const Scope& scope) {
  const DataNode value = Expand(condition, scope);
  // Any list or map with content counts as yes. Texts are compared exactly, so "0.0" and "no"
  // count as yes too.
  return !value.children.empty() || !(value.text.empty() || value.text == "false" || value.text == "0");
}

// The items of a list, or for a count the numbers from 0.
std::vector<DataNode> Choices(const DataNode& node) {
  if (!node.IsText()) return node.Items();
  const auto count = ParseInt(node.text);
  if (!count) node.Fail("expected a count or a list");
  std::vector<DataNode> numbers;
  // A count of 0 or below gives no numbers, and so no copies.
  for (int i = 0; i < *count; ++i) numbers.push_back(node.WithText(std::to_string(i)));
  return numbers;
}

// Starts with one scope and multiplies it by the choices of each range in turn, the last range
// changing fastest. {row: 2, side: [-1, 1]} grows from 1 to 2 to 4 scopes: (0, -1), (0, 1), (1,
// -1), (1, 1). A range without choices leaves none.
std::vector<Scope> Repetitions(const DataNode& each, const Scope& scope) {
  std::vector<Scope> scopes{scope.Inner()};
  for (const DataNode& range : each.IsMap() ? each.children : std::vector{each}) {
    std::vector<Scope> combined;
    for (const Scope& sofar : scopes) {
      for (const DataNode& choice : Choices(range)) {
        auto& values = combined.emplace_back(sofar).values;
        values[each.IsMap() ? range.key : "it"] = choice;
        if (!choice.IsMap()) continue;
        // A map's entries become names of their own, so {x: 1} can be used as $x.
        for (const DataNode& entry : choice.children) values[entry.key] = entry;
      }
    }
    scopes = std::move(combined);
  }
  // Numbered after all ranges are combined, so $i counts the copies as a whole and replaces any
  // other `i` set by the ranges.
  for (size_t i = 0; i < scopes.size(); ++i) scopes[i].values["i"] = each.WithText(std::to_string(i));
  return scopes;
}

DataNode ExpandList(const DataNode& node, const Scope& scope) {
  DataNode list{.kind = DataNode::Kind::List, .key = node.key, .file = node.file, .line = node.line};
  for (const DataNode& item : node.children) {
    const DataNode* each = item.Find("each");
    const DataNode* onlyIf = item.Find("if");
    const DataNode* unless = item.Find("unless");
    for (const Scope& inner : each ? Repetitions(Expand(*each, scope), scope) : std::vector{scope.Inner()}) {
      // Tested for each copy with its own names: `each: 3` with `if: $i` drops copy 0 and keeps 1
      // and 2. Dropped copies do not renumber the rest.
      if ((onlyIf && !Holds(*onlyIf, inner)) || (unless && Holds(*unless, inner))) continue;
      list.children.push_back(Expand(item, inner));
    }
  }
  return list;
}

DataNode Expand(const DataNode& node, const Scope& scope) {
  if (node.IsText()) return ExpandText(node, scope);
  if (node.IsList()) return ExpandList(node, scope);
  return node.IsMap() ? ExpandMap(node, scope) : node;
}

}  // namespace

DataNode ReadDocument(std::string_view path, std::string_view extension) {
  const DataNode& file = Parsed(fmt::format("{}{}", path, extension));
  // Nothing is given from outside, so the document's params take their defaults.
  return ExpandPiece(file, {&Theme(), &file, extension}, DataNode());
}

}  // namespace engine::assets
