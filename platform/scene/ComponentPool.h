// ComponentPool: the memory a world's components live in, handed out in creation order.
//
// A frame pass walks the components in hierarchy order, which for a scene built in one go is the
// order they were created in. Taking each component from the general heap scatters them among their
// nodes, tokens and lists, so a large scene's pass touches a new stretch of memory at every component.
// The pool hands out blocks of whole cache lines from large chunks, one after another, so the
// components of a scene lie side by side and a component's own part sits on one line.
//
// Ownership: a node owns its components through ComponentPtr, whose deleter runs the destructor and
// gives the block back to the pool it came from. The world owns its pool; when the world goes while
// blocks are still out (a detached tree that outlives it), the pool lets the last of them free it.
// Everything runs on the world's (main) thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class ComponentPool;

/// Destroys a component and returns its memory to where it came from: its pool, or the heap when
/// `Pool` is null.
struct ComponentDeleter {
  ComponentPool* Pool = nullptr;
  std::uint32_t BlockSize = 0;
  void operator()(Component* component) const;
};

/// How a node owns a component.
using ComponentPtr = std::unique_ptr<Component, ComponentDeleter>;

class ComponentPool {
 public:
  /// Blocks are whole cache lines; larger or more strictly aligned types come from the heap.
  static constexpr std::size_t LineSize = 64;
  static constexpr std::size_t LargestBlock = 512;

  ComponentPool() = default;
  ~ComponentPool();
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;

  /// Constructs a T in the pool (or on the heap when T does not fit a block).
  template <typename T, typename... Args>
  ComponentPtr Make(Args&&... args) {
    if constexpr (sizeof(T) > LargestBlock || alignof(T) > LineSize) {
      return ComponentPtr(new T(std::forward<Args>(args)...), ComponentDeleter{});
    } else {
      constexpr std::size_t size = BlockSizeFor(sizeof(T));
      void* block = Allocate(size);
      try {
        return ComponentPtr(new (block) T(std::forward<Args>(args)...),
                            ComponentDeleter{this, static_cast<std::uint32_t>(size)});
      } catch (...) {
        Release(block, size);
        throw;
      }
    }
  }

  /// The world lets go of the pool: it frees itself now if no block is out, otherwise when the last
  /// one comes back.
  static void LetGo(std::unique_ptr<ComponentPool> pool);

  /// Blocks handed out and not yet given back.
  std::size_t LiveBlocks() const { return _live; }

 private:
  friend struct ComponentDeleter;
  static constexpr std::size_t ChunkSize = 64 * 1024;
  static constexpr std::size_t BlockSizeFor(std::size_t size) { return (size + LineSize - 1) / LineSize * LineSize; }

  void* Allocate(std::size_t size);
  void Release(void* block, std::size_t size);

  // Chunks of ChunkSize bytes, aligned to a line; blocks are cut from the newest one in order.
  struct ChunkDeleter {
    void operator()(std::byte* chunk) const { ::operator delete (chunk, std::align_val_t{LineSize}); }
  };
  std::vector<std::unique_ptr<std::byte, ChunkDeleter>> _chunks;
  std::byte* _next = nullptr;
  std::byte* _end = nullptr;
  // Given-back blocks by size (index: lines - 1), reused last in, first out.
  std::array<std::vector<void*>, LargestBlock / LineSize> _free;
  std::size_t _live = 0;
  bool _orphaned = false;
};

}  // namespace Engine
