// Picks the coroutine header the toolchain has: libstdc++ and newer libc++
// offer <coroutine>; Emscripten's libc++ 13 only <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace velquor::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace velquor::coro
#else
#include <experimental/coroutine>
namespace velquor::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace velquor::coro
#endif
