// Fuzz target: the play-script parser fed arbitrary bytes as a script file.
//
// Every error must carry a message and a line number inside the text, in line order; a script
// without errors must have its steps in line order, each within the script's bounds, and each
// step's own text must parse again, alone, to one step of the same command. Any crash, hang,
// sanitizer report or runaway allocation is a finding.
//
// Seeds: fuzz/ScriptParser.seeds names the end-to-end scripts.
#include "app/Script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace {

using namespace Vexalo::App;

const PanelNames& Panels() {
  static const PanelNames panels{
      {"Loading", 1}, {"MainMenu", 2}, {"GameScreen", 3}, {"LevelWin", 4}, {"NoMoreLevels", 5}};
  return panels;
}

bool WithinBounds(const Commands::Command& command) {
  return std::visit(
      [](const auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, Commands::Wait> || std::is_same_v<C, Commands::Hold>)
          return c.Seconds >= 0 && c.Seconds <= Commands::MaxSeconds;
        else if constexpr (std::is_same_v<C, Commands::Drag> || std::is_same_v<C, Commands::DragTo>)
          return c.Seconds >= 0 && c.Seconds <= Commands::MaxSeconds;
        else if constexpr (std::is_same_v<C, Commands::Frames>)
          return c.Count >= 0 && c.Count <= Commands::MaxFrames;
        else
          return true;
      },
      command);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ParsedScript parsed = ParseScript(text, "input.script", Panels());
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;

  int previous = 0;
  for (const ScriptError& error : parsed.Errors) {
    if (error.Message.empty()) __builtin_trap();
    // A text refused as a whole (too long, a NUL byte) is reported on line 0.
    if (error.Line < 0 || error.Line > lines || error.Line < previous) __builtin_trap();
    previous = error.Line;
  }
  if (!parsed.Errors.empty()) return 0;

  previous = 0;
  for (const ScriptStep& step : parsed.Value.Steps) {
    if (step.Line < 1 || step.Line > lines || step.Line < previous) __builtin_trap();
    previous = step.Line;
    if (!WithinBounds(step.Command)) __builtin_trap();
    const ParsedScript alone = ParseScript(step.Text, "step", Panels());
    if (!alone.Errors.empty() || alone.Value.Steps.size() != 1 ||
        alone.Value.Steps.front().Command.index() != step.Command.index())
      __builtin_trap();
  }
  return 0;
}
