/*
 * Checks a parameter's {"var": name} binding while its graph is still being read. The reader's
 * JSON pointer is split into tokens and followed down through the parsed file to find the graph
 * object around the parameter, and that graph's "variables" supply the declared type to compare.
 * Looking in the JSON means the check doesn't depend on the blackboard being filled. A failed
 * check yields "", which leaves the parameter unbound.
 */
#include "platform/graph/GraphParam.h"

#include "platform/content/ContentLibrary.h"

#include <vector>

namespace Engine::GraphDetail {

namespace {

using nlohmann::json;

// Splits a JSON pointer and undoes its escapes: "/a~1b/0" gives "a/b" and "0", and an empty
// pointer gives no tokens. Each escape is consumed in a single pass, so "~01" becomes "~1" and is
// not unescaped again into "/".
std::vector<std::string> PointerTokens(const std::string& pointer) {
  std::vector<std::string> tokens;
  std::size_t at = 0;
  while (at < pointer.size() && pointer[at] == '/') {
    const std::size_t next = pointer.find('/', at + 1);
    std::string raw = pointer.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    std::string token;
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '~' && i + 1 < raw.size()) {
        token += raw[i + 1] == '1' ? '/' : '~';
        ++i;
      } else {
        token += raw[i];
      }
    }
    tokens.push_back(std::move(token));
    if (next == std::string::npos) break;
    at = next;
  }
  return tokens;
}

// The graph object around the value at the context's pointer: the deepest ancestor whose "states"
// list the pointer passes through. Null when the value is not inside a graph's states.
const json* EnclosingGraph(ReadContext& context, std::shared_ptr<const json>& keepAlive) {
  auto parsed = context.Library().Parse(context.File());
  if (!parsed) return nullptr;
  // The result points into this document, so the caller's shared pointer must outlive its use of
  // the graph.
  keepAlive = parsed.Value;
  const json* node = keepAlive.get();
  const json* graph = nullptr;
  const auto tokens = PointerTokens(context.Pointer());
  for (std::size_t i = 0; i < tokens.size() && node != nullptr; ++i) {
    const std::string& token = tokens[i];
    if (node->is_object()) {
      // Checked before stepping down, while `node` is still the object that owns "states"; a later
      // match overwrites an earlier one, which makes the deepest graph win.
      if (token == "states" && node->contains("states") && (*node)["states"].is_array()) graph = node;
      auto it = node->find(token);
      node = it == node->end() ? nullptr : &*it;
    } else if (node->is_array()) {
      std::size_t index = 0;
      bool digits = !token.empty();
      for (char c : token) {
        // Giving up once the index has passed the array's size keeps a long run of digits from
        // overflowing it. With 3 elements, "12" still parses to 12 and is then turned down by the
        // range check below.
        if (c < '0' || c > '9' || index > node->size()) {
          digits = false;
          break;
        }
        index = index * 10 + static_cast<std::size_t>(c - '0');
      }
      node = digits && index < node->size() ? &(*node)[index] : nullptr;
    } else {
      node = nullptr;
    }
  }
  return graph;
}

}  // namespace

bool IsBinding(const nlohmann::json& value) { return value.is_object() && value.contains("var"); }

std::string ReadBinding(const nlohmann::json& value, ReadContext& context, const BindingType& type) {
  if (value.size() != 1) {
    context.Error("a binding is {\"var\": name} with no other members");
    return {};
  }
  // Entered after the member count check, so that error is reported at the binding itself and the
  // later ones at its "var" member.
  auto step = context.Enter("var");
  const json& name = value["var"];
  if (!context.Expect(name, json::value_t::string, "a variable name")) return {};
  const std::string& variable = name.get_ref<const std::string&>();
  // An empty type name would match no declaration, so it gets its own message before the graph is
  // searched.
  if (type.Name.empty()) {
    context.Error(fmt::format("this parameter cannot be bound to \"{}\": no variable type holds its values", variable));
    return {};
  }
  std::shared_ptr<const json> document;
  const json* graph = EnclosingGraph(context, document);
  if (graph == nullptr) {
    context.Error(fmt::format("a binding to \"{}\" outside a graph's states", variable));
    return {};
  }
  auto variables = graph->find("variables");
  const json* declaration = nullptr;
  if (variables != graph->end() && variables->is_object())
    if (auto found = variables->find(variable); found != variables->end()) declaration = &*found;
  if (declaration == nullptr) {
    context.Error(fmt::format("no variable \"{}\" in this graph", variable));
    return {};
  }
  // The declaration's own errors are reported where it is read; here only a good one is compared.
  auto declaredType = declaration->is_object() ? declaration->find("type") : declaration->end();
  if (!declaration->is_object() || declaredType == declaration->end() || !declaredType->is_string()) return {};
  const std::string& declared = declaredType->get_ref<const std::string&>();
  bool fits = declared == type.Name;
  // The exact name is tried first; only a parameter that takes any component goes on to the
  // registry, where a declared component or interface type fits and an unregistered name does not.
  if (!fits && type.AnyComponent) {
    const TypeInfo* info = context.Types().Find(declared);
    fits = info != nullptr && (info->Kind == TypeKind::Component || info->Kind == TypeKind::Interface);
  }
  if (!fits) {
    context.Error(fmt::format("variable \"{}\" is a {}, this parameter needs a {}", variable, declared,
                              type.AnyComponent ? "component" : type.Name));
    return {};
  }
  return variable;
}

}  // namespace Engine::GraphDetail
