#include "platform/storage/BrowserStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace Engine {

void CommitToBrowserStorage() {
#if defined(__EMSCRIPTEN__)
  // The page defines Module.vexaloCommitData, on its main thread; a program run under node has no
  // such page. (The JavaScript compares with ==: clang-format would split ===.)
  MAIN_THREAD_ASYNC_EM_ASM({
    if (typeof Module != 'undefined' && typeof Module['vexaloCommitData'] == 'function') Module['vexaloCommitData']();
  });
#endif
}

}  // namespace Engine
