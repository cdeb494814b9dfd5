#include "platform/scene/ComponentPool.h"

#include "platform/scene/Component.h"

#include <cassert>

// Under AddressSanitizer a block that is not handed out is marked unaddressable, so a component used
// after it was freed is reported as it would be on the heap.
#if defined(__SANITIZE_ADDRESS__)
#define VEXALO_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXALO_POOL_ASAN 1
#endif
#endif
#if defined(VEXALO_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define VEXALO_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define VEXALO_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define VEXALO_POISON(address, size) ((void)(address), (void)(size))
#define VEXALO_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Engine {

void ComponentDeleter::operator()(Component* component) const {
  if (Pool == nullptr) {
    delete component;
    return;
  }
  component->~Component();
  Pool->Release(component, BlockSize);
}

ComponentPool::~ComponentPool() {
  assert(_live == 0);
  for (auto& chunk : _chunks) VEXALO_UNPOISON(chunk.get(), ChunkSize);
}

void ComponentPool::LetGo(std::unique_ptr<ComponentPool> pool) {
  if (pool == nullptr || pool->_live == 0) return;  // freed here
  pool->_orphaned = true;
  pool.release();  // the blocks still out own it now; the last Release frees it
}

void* ComponentPool::Allocate(std::size_t size) {
  assert(size > 0 && size % LineSize == 0 && size <= LargestBlock);
  void* block = nullptr;
  auto& reuse = _free[size / LineSize - 1];
  if (!reuse.empty()) {
    block = reuse.back();
    reuse.pop_back();
  } else {
    if (_next == nullptr || static_cast<std::size_t>(_end - _next) < size) {
      _chunks.emplace_back(static_cast<std::byte*>(::operator new (ChunkSize, std::align_val_t{LineSize})));
      _next = _chunks.back().get();
      _end = _next + ChunkSize;
      VEXALO_POISON(_next, ChunkSize);
    }
    block = _next;
    _next += size;
  }
  VEXALO_UNPOISON(block, size);
  ++_live;
  return block;
}

void ComponentPool::Release(void* block, std::size_t size) {
  VEXALO_POISON(block, size);
  _free[size / LineSize - 1].push_back(block);
  if (--_live == 0 && _orphaned) delete this;
}

}  // namespace Engine
