/*
 * Turns behaviour graphs into indented text, each function feeding the one above it. A content
 * file is parsed to find out which scene and templates it holds, each of these is built into one
 * local World, the built subtree is searched for graph owners, and each owner's graph is printed
 * state by state. Working from built nodes means the text shows the loaded graph, not the raw
 * JSON. Load errors travel the other way and replace the text.
 */
#include "platform/graph/GraphDump.h"

#include "platform/content/ContentLibrary.h"
#include "platform/graph/GraphOwner.h"
#include "platform/scene/World.h"

#include <fmt/format.h>

namespace Engine {

std::string DumpGraph(const Graph& graph, int indent) {
  // A negative indent counts as 0, since casting it to size_t would ask for an enormous string.
  const std::string pad(static_cast<std::size_t>(indent < 0 ? 0 : indent), ' ');
  std::string text;
  for (const auto& variable : graph.Variables().Variables())
    text += fmt::format("{}variable {}: {} = {}\n", pad, variable->Name(), variable->TypeName(), variable->ValueText());
  const auto& states = graph.States();
  for (std::size_t i = 0; i < states.size(); ++i) {
    const GraphState& state = states[i];
    text += fmt::format("{}state \"{}\"{}\n", pad, state.Name, i == graph.StartState() ? " (start)" : "");
    for (const auto& action : state.Actions) text += fmt::format("{}  action: {}\n", pad, action->Description());
    for (const auto& transition : state.Transitions) {
      // An empty condition list is its own case: such a transition waits for the state's actions
      // to end, so it is worded that way instead of ending in an empty "when:".
      if (transition.Conditions.empty()) {
        text += fmt::format("{}  transition to \"{}\" when the actions have ended\n", pad, transition.To);
        continue;
      }
      std::string conditions;
      for (const auto& condition : transition.Conditions) {
        if (!conditions.empty()) conditions += " and ";
        conditions +=
            condition->Invert() ? fmt::format("not ({})", condition->Description()) : condition->Description();
      }
      text += fmt::format("{}  transition to \"{}\" when: {}\n", pad, transition.To, conditions);
    }
  }
  return text;
}

std::string DumpGraphs(const SceneNode& root) {
  std::string text;
  for (const GraphOwner* owner : root.GetComponentsInChildren<GraphOwner>(Search::IncludeInactive)) {
    // The path from `root` down, root included, so that a detached instance reads like the scene.
    std::string path = owner->Node().Name();
    // Climbs from the owner to `root`, putting each parent's name in front: an owner on C under B
    // under root A gives "C", "B/C", then "A/B/C". The null check ends the climb at a node without
    // a parent.
    for (const SceneNode* node = &owner->Node(); node != &root && node->Parent() != nullptr;) {
      node = node->Parent();
      path = node->Name() + "/" + path;
    }
    text += fmt::format("GraphOwner on \"{}\"\n", path);
    text += DumpGraph(owner->GetGraph(), 2);
  }
  return text;
}

LoadResult<std::string> DumpGraphFile(ContentLibrary& library, std::string_view contentPath) {
  LoadResult<std::string> result;
  auto parsed = library.Parse(contentPath);
  if (!parsed) {
    result.Errors = std::move(parsed.Errors);
    return result;
  }
  std::vector<std::string> references;
  // The scene is referenced by the plain content path, a template by path, "#" and its name; a
  // file may hold both.
  if (parsed.Value->contains("root")) references.emplace_back(contentPath);
  if (auto templates = parsed.Value->find("templates"); templates != parsed.Value->end() && templates->is_object())
    for (const auto& [name, node] : templates->items()) {
      (void)node;
      references.push_back(std::string(contentPath) + "#" + name);
    }
  if (references.empty()) {
    result.Errors.push_back(ContentError{library.DisplayName(contentPath), {}, "the file holds no scene or template"});
    return result;
  }
  World world;
  std::string text;
  for (const auto& reference : references) {
    auto found = library.GetTemplate(reference);
    if (!found) {
      result.Errors.insert(result.Errors.end(), found.Errors.begin(), found.Errors.end());
      // A failed reference doesn't end the loop, so one run gathers the errors of the others too.
      continue;
    }
    auto built = found.Value->TryBuild(world);
    if (!built) {
      result.Errors.insert(result.Errors.end(), built.Errors.begin(), built.Errors.end());
      continue;
    }
    const std::string graphs = DumpGraphs(*built.Value);
    if (!graphs.empty()) text += fmt::format("{}:\n{}", reference, graphs);
  }
  // One error anywhere withholds the whole text, including graphs that did build; Value then stays
  // unset.
  if (result.Errors.empty()) result.Value = text.empty() ? "no graphs\n" : text;
  return result;
}

}  // namespace Engine
