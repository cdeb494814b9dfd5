// Event<Args...>: a multicast list of callbacks.
//
// - Subscribers are called in subscription order; raising an event nobody listens to does nothing.
// - A callback is identified by its receiver and member function, so Remove(this, &T::Handler) undoes
//   Add(this, &T::Handler). The same callback may be added twice and is then called twice; Remove
//   takes off its last occurrence; removing a callback that is not subscribed does nothing.
// - Raise iterates over the list as it was when the raise began: callbacks may add or remove
//   callbacks (themselves or others) while it runs, and that takes effect from the next raise.
// - Callbacks whose receiver (an Engine::Object) has been freed are skipped.
// - Plain callables are identified by the id Add returns; pass an owner to have them skipped once the
//   owner is freed.
#pragma once

#include "platform/scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Identifies a subscription made with a plain callable.
using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Subscribes receiver->method.
  template <typename T>
  void Add(T* receiver, void (T::*method)(Args...)) {
    Entry entry;
    entry.Fn = [receiver, method](Args... args) { (receiver->*method)(args...); };
    entry.Receiver = receiver;
    entry.Key = KeyOf(method);
    entry.Token = TokenOf(receiver);
    Modify([&](std::vector<Entry>& entries) { entries.push_back(std::move(entry)); });
  }

  /// Unsubscribes the last occurrence of receiver->method, if any.
  template <typename T>
  void Remove(T* receiver, void (T::*method)(Args...)) {
    const MethodKey key = KeyOf(method);
    Modify([&](std::vector<Entry>& entries) {
      for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->Id == 0 && it->Receiver == static_cast<const void*>(receiver) && it->Key == key) {
          entries.erase(std::next(it).base());
          return;
        }
      }
    });
  }

  /// Subscribes a plain callable; keep the id to remove it.
  ListenerId Add(Callback fn) { return AddCallable(std::move(fn), nullptr); }

  /// Subscribes a plain callable that is skipped once `owner` has been freed.
  ListenerId Add(const Object& owner, Callback fn) { return AddCallable(std::move(fn), owner.Token()); }

  void Remove(ListenerId id) {
    Modify([&](std::vector<Entry>& entries) { std::erase_if(entries, [id](const Entry& e) { return e.Id == id; }); });
  }

  void Clear() { _entries.reset(); }
  bool Empty() const { return !_entries || _entries->empty(); }
  std::size_t Count() const { return _entries ? _entries->size() : 0; }

  /// Calls every subscriber that was subscribed when the raise began.
  template <typename... A>
  void Raise(A&&... args) const {
    if (!_entries) return;
    const std::shared_ptr<const std::vector<Entry>> snapshot = _entries;
    for (const Entry& entry : *snapshot) {
      if (entry.Token && entry.Token->Target == nullptr) continue;
      entry.Fn(args...);
    }
  }

 private:
  using MethodKey = std::array<unsigned char, 32>;

  struct Entry {
    Callback Fn;
    const void* Receiver = nullptr;
    MethodKey Key{};
    std::shared_ptr<LivenessToken> Token;
    ListenerId Id = 0;
  };

  template <typename M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member function pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  template <typename T>
  static std::shared_ptr<LivenessToken> TokenOf(T* receiver) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<const Object*>(receiver)->Token();
    } else if constexpr (std::is_polymorphic_v<T>) {
      auto* object = dynamic_cast<const Object*>(receiver);
      return object ? object->Token() : nullptr;
    } else {
      return nullptr;
    }
  }

  ListenerId AddCallable(Callback fn, std::shared_ptr<LivenessToken> token) {
    Entry entry;
    entry.Fn = std::move(fn);
    entry.Token = std::move(token);
    entry.Id = _nextId++;
    const ListenerId id = entry.Id;
    Modify([&](std::vector<Entry>& entries) { entries.push_back(std::move(entry)); });
    return id;
  }

  // Copy-on-write: a raise in progress keeps iterating over the list it started with.
  template <typename F>
  void Modify(F&& change) {
    auto next = _entries ? std::make_shared<std::vector<Entry>>(*_entries) : std::make_shared<std::vector<Entry>>();
    change(*next);
    _entries = std::move(next);
  }

  std::shared_ptr<const std::vector<Entry>> _entries;
  ListenerId _nextId = 1;
};

}  // namespace Engine
