/*
 * Implements two graph actions, one that ends from a routine after a delay and one that ends
 * inside its own OnExecute, and registers both.
 */
#include "platform/graph/StockTasks.h"

#include "platform/graph/GraphTypes.h"
#include "platform/scene/Component.h"

namespace Engine {

std::string Wait::Description() const { return Describe("Wait {0} sec.", waitTime.Display()); }

void Wait::OnExecute() {
  const double seconds = Read(waitTime);
  // A wait of zero or less succeeds at once, without starting a routine.
  if (seconds <= 0.0 || Owner() == nullptr) {
    EndAction(true);
    return;
  }
  StartRoutine(Waiting(seconds));
}

Routine Wait::Waiting(double seconds) {
  co_await WaitSeconds(seconds);
  EndAction(true);
}

std::string ExecuteFunction::Description() const {
  std::string text = "Call";
  // The size is 4 only while text is still "Call", so the first name follows a space and later
  // ones a comma.
  for (const auto& entry : functions.Entries()) text += (text.size() > 4 ? ", " : " ") + entry.Method;
  return text;
}

void ExecuteFunction::OnExecute() {
  functions.Invoke();
  EndAction(true);
}

void RegisterStockTasks(Registry& registry) {
  RegisterAction<Wait>(registry, "Wait").Field("waitTime", &Wait::waitTime);
  RegisterAction<ExecuteFunction>(registry, "ExecuteFunction").Field("functions", &ExecuteFunction::functions);
}

}  // namespace Engine
