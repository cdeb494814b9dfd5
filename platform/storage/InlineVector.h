// InlineVector: a vector that holds its first few elements inside itself and only allocates when it
// grows beyond them. The objects of a decoded MS-NRBF stream keep their members in one, so reading
// or building a record of many small objects does not allocate once per object.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine::Nrbf {

/// The elements live in the inline slots while there are at most Inline of them; the first growth
/// beyond that moves all of them into a std::vector, where they stay until the InlineVector is
/// moved from (clearing keeps the heap storage).
template <typename T, std::size_t Inline>
class InlineVector {
 public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  // Not defaulted: value-initialising a defaulted constructor would zero the unused slots first.
  InlineVector() {}  // NOLINT(modernize-use-equals-default)
  InlineVector(std::initializer_list<T> elements) {
    reserve(elements.size());
    for (const T& element : elements) push_back(element);
  }
  InlineVector(const InlineVector& other) {
    reserve(other.size());
    for (const T& element : other) push_back(element);
  }
  InlineVector(InlineVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) { TakeFrom(other); }
  InlineVector& operator=(const InlineVector& other) {
    if (this != &other) {
      clear();
      reserve(other.size());
      for (const T& element : other) push_back(element);
    }
    return *this;
  }
  InlineVector& operator=(InlineVector&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
    if (this != &other) {
      clear();
      TakeFrom(other);
    }
    return *this;
  }
  ~InlineVector() { clear(); }

  std::size_t size() const { return _heap ? _heap->size() : _inlineSize; }
  bool empty() const { return size() == 0; }
  T* data() { return _heap ? _heap->data() : InlineData(); }
  const T* data() const { return _heap ? _heap->data() : InlineData(); }
  T* begin() { return data(); }
  T* end() { return data() + size(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }
  T& operator[](std::size_t index) { return data()[index]; }
  const T& operator[](std::size_t index) const { return data()[index]; }
  T& back() { return data()[size() - 1]; }
  const T& back() const { return data()[size() - 1]; }

  void reserve(std::size_t count) {
    if (_heap) {
      _heap->reserve(count);
    } else if (count > Inline) {
      MoveToHeap(count);
    }
  }

  void push_back(const T& element) { emplace_back(element); }
  void push_back(T&& element) { emplace_back(std::move(element)); }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    if (!_heap && _inlineSize == Inline) MoveToHeap(2 * Inline);
    if (_heap) return _heap->emplace_back(std::forward<Args>(args)...);
    T* slot = new (InlineData() + _inlineSize) T(std::forward<Args>(args)...);
    ++_inlineSize;
    return *slot;
  }

  void clear() {
    if (_heap) {
      _heap->clear();
    } else {
      if constexpr (!std::is_trivially_destructible_v<T>) std::destroy_n(InlineData(), _inlineSize);
      _inlineSize = 0;
    }
  }

  friend bool operator==(const InlineVector& a, const InlineVector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  T* InlineData() { return std::launder(reinterpret_cast<T*>(_slots)); }
  const T* InlineData() const { return std::launder(reinterpret_cast<const T*>(_slots)); }

  void MoveToHeap(std::size_t capacity) {
    auto heap = std::make_unique<std::vector<T>>();
    heap->reserve(std::max<std::size_t>(capacity, _inlineSize));
    for (T& element : *this) heap->push_back(std::move(element));
    clear();
    _heap = std::move(heap);
  }

  /// Takes `other`'s elements, leaving it empty; `this` is empty before.
  void TakeFrom(InlineVector& other) {
    _heap = std::move(other._heap);  // null when other's elements are inline
    if (_heap) return;
    std::uninitialized_move_n(other.InlineData(), other._inlineSize, InlineData());
    _inlineSize = other._inlineSize;
    other.clear();
  }

  alignas(T) unsigned char _slots[Inline * sizeof(T)];
  std::uint32_t _inlineSize = 0;
  /// The elements once they outgrow the slots; null while they fit.
  std::unique_ptr<std::vector<T>> _heap;
};

}  // namespace Engine::Nrbf
