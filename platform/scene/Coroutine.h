// Coroutine: the standard coroutine types under one name on every standard library the game builds
// with. The libc++ of the WebAssembly toolchain still has them only in <experimental/coroutine>,
// where its clang looks for them too.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine::Coroutine {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace Engine::Coroutine
#else
#include <experimental/coroutine>
namespace Engine::Coroutine {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace Engine::Coroutine
#endif
