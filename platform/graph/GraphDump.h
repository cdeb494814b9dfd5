// DumpGraph: the text of a level's behaviour graphs, for the `--dump-graph FILE` command.
//
// For each graph: where its owner sits, its variables, and each state with its actions and its
// transitions, every task shown by its description text. Example:
//
//   GraphOwner on "Level"
//     variable Apple: UiRect = Apple
//     state "Wait" (start)
//       action: Wait for Apple drag
//       transition to "Win" when: Apple event
//     state "Win"
//       action: Level Complete
//       transition to "Next" when the actions have ended
//
// An inverted condition is shown as "not (<description>)".
#pragma once

#include "platform/content/ContentError.h"
#include "platform/graph/Graph.h"

#include <string>
#include <string_view>

namespace Engine {

class ContentLibrary;
class SceneNode;

/// The text of one graph (without the owner line), each line indented by `indent` spaces.
std::string DumpGraph(const Graph& graph, int indent = 0);

/// The graphs of every GraphOwner in a node's subtree, in hierarchy order.
std::string DumpGraphs(const SceneNode& root);

/// Builds a scene or template file (its root and each of its named templates) in a private world
/// and dumps every graph in it; the load errors instead when it does not load.
LoadResult<std::string> DumpGraphFile(ContentLibrary& library, std::string_view contentPath);

}  // namespace Engine
