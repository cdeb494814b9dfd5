// MemoryResource: the polymorphic-allocator types (memory_resource, monotonic_buffer_resource and
// the pmr containers) under one name on every standard library the game builds with. The libc++ of
// the WebAssembly toolchain has them only as std::experimental::pmr and lacks
// monotonic_buffer_resource; a small one stands in there, with the standard one's behaviour: it
// hands out memory from the buffer it is given, then from blocks of growing size taken from the
// default resource, frees nothing until it is destroyed, and never returns the caller's buffer.
#pragma once

#if __has_include(<memory_resource>)
#include <map>
#include <memory_resource>
#include <unordered_map>
#include <vector>

namespace Engine::pmr {
using std::pmr::map;
using std::pmr::memory_resource;
using std::pmr::monotonic_buffer_resource;
using std::pmr::unordered_map;
using std::pmr::vector;
}  // namespace Engine::pmr
#else
#include <algorithm>
#include <cstddef>
#include <experimental/map>
#include <experimental/memory_resource>
#include <experimental/unordered_map>
#include <experimental/vector>
#include <memory>

namespace Engine::pmr {
using std::experimental::pmr::map;
using std::experimental::pmr::memory_resource;
using std::experimental::pmr::unordered_map;
using std::experimental::pmr::vector;

class monotonic_buffer_resource : public memory_resource {
 public:
  monotonic_buffer_resource(void* buffer, std::size_t size) : _at(buffer), _left(size), _next(size * 2 + 64) {}
  ~monotonic_buffer_resource() override {
    while (_blocks != nullptr) {
      Block* next = _blocks->Next;
      ::operator delete(_blocks);
      _blocks = next;
    }
  }
  monotonic_buffer_resource(const monotonic_buffer_resource&) = delete;
  monotonic_buffer_resource& operator=(const monotonic_buffer_resource&) = delete;

 private:
  struct Block {
    Block* Next;
  };

  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    if (void* found = std::align(alignment, bytes, _at, _left)) {
      _at = static_cast<char*>(found) + bytes;
      _left -= bytes;
      return found;
    }
    const std::size_t size = std::max(_next, bytes + alignment + sizeof(Block));
    auto* block = static_cast<Block*>(::operator new(size));
    block->Next = _blocks;
    _blocks = block;
    _at = block + 1;
    _left = size - sizeof(Block);
    _next = size * 2;
    return do_allocate(bytes, alignment);
  }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

  void* _at;
  std::size_t _left;
  std::size_t _next;
  Block* _blocks = nullptr;
};
}  // namespace Engine::pmr
#endif
