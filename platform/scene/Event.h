// Event<Args...>: a multicast list of callbacks.
//
// - Every Add returns a Connection; dropping it removes that subscription. Keep it as long as the
//   subscriber should hear the event (a component keeps it through Component::Subscribe).
// - Subscribers are called in subscription order; raising an event nobody listens to does nothing.
// - A member-function callback is also identified by its receiver and method, so Remove(this,
//   &T::Handler) takes off Add(this, &T::Handler) where the removal itself matters. The same callback
//   may be added twice and is then called twice; Remove takes off its last occurrence; removing a
//   callback that is not subscribed does nothing.
// - Raise iterates over the list as it was when the raise began: callbacks may add or remove
//   callbacks (themselves or others) while it runs, and that takes effect from the next raise.
// - Callbacks whose receiver (an Engine::Object) has been freed are skipped; pass an owner with a
//   plain callable to have it skipped once the owner is freed.
#pragma once

#include "platform/scene/Connection.h"
#include "platform/scene/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <typename... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Subscribes receiver->method until the returned connection is dropped.
  template <typename T>
  Connection Add(T* receiver, void (T::*method)(Args...)) {
    Entry entry;
    entry.Fn = [receiver, method](Args... args) { (receiver->*method)(args...); };
    entry.Receiver = receiver;
    entry.Key = KeyOf(method);
    entry.Token = TokenOf(receiver);
    return Insert(std::move(entry));
  }

  /// Unsubscribes the last occurrence of receiver->method, if any (its connection then does nothing).
  template <typename T>
  void Remove(T* receiver, void (T::*method)(Args...)) {
    if (!_state) return;
    const MethodKey key = KeyOf(method);
    _state->Modify([&](std::vector<Entry>& entries) {
      for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->Receiver == static_cast<const void*>(receiver) && it->Key == key) {
          entries.erase(std::next(it).base());
          return;
        }
      }
    });
  }

  /// Subscribes a plain callable until the returned connection is dropped.
  Connection Add(Callback fn) { return AddCallable(std::move(fn), nullptr); }

  /// Subscribes a plain callable that is also skipped once `owner` has been freed.
  Connection Add(const Object& owner, Callback fn) { return AddCallable(std::move(fn), owner.Token()); }

  void Clear() {
    if (_state) _state->Entries.reset();
  }
  bool Empty() const { return Count() == 0; }
  std::size_t Count() const { return _state && _state->Entries ? _state->Entries->size() : 0; }

  /// Calls every subscriber that was subscribed when the raise began.
  template <typename... A>
  void Raise(A&&... args) const {
    if (!_state || !_state->Entries) return;
    const std::shared_ptr<const std::vector<Entry>> snapshot = _state->Entries;
    for (const Entry& entry : *snapshot) {
      if (entry.Token && entry.Token->Target == nullptr) continue;
      entry.Fn(args...);
    }
  }

 private:
  using MethodKey = std::array<unsigned char, 32>;

  struct Entry {
    Callback Fn;
    const void* Receiver = nullptr;  // null for plain callables
    MethodKey Key{};
    std::shared_ptr<LivenessToken> Token;
    std::uint64_t Id = 0;
  };

  // The subscription list, shared weakly with the connections so they can outlive the event.
  struct State final : Detail::EventLinks {
    std::shared_ptr<const std::vector<Entry>> Entries;
    std::uint64_t NextId = 1;

    void Drop(std::uint64_t id) override {
      if (!Holds(id)) return;
      Modify(
          [id](std::vector<Entry>& entries) { std::erase_if(entries, [id](const Entry& e) { return e.Id == id; }); });
    }
    bool Holds(std::uint64_t id) const override {
      if (!Entries) return false;
      for (const Entry& e : *Entries)
        if (e.Id == id) return true;
      return false;
    }
    // Copy-on-write: a raise in progress keeps iterating over the list it started with.
    template <typename F>
    void Modify(F&& change) {
      auto next = Entries ? std::make_shared<std::vector<Entry>>(*Entries) : std::make_shared<std::vector<Entry>>();
      change(*next);
      Entries = std::move(next);
    }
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

  Connection AddCallable(Callback fn, std::shared_ptr<LivenessToken> token) {
    Entry entry;
    entry.Fn = std::move(fn);
    entry.Token = std::move(token);
    return Insert(std::move(entry));
  }

  Connection Insert(Entry entry) {
    if (!_state) _state = std::make_shared<State>();  // made on first use: most events never get a subscriber
    entry.Id = _state->NextId++;
    const std::uint64_t id = entry.Id;
    _state->Modify([&](std::vector<Entry>& entries) { entries.push_back(std::move(entry)); });
    return Connection(_state, id);
  }

  std::shared_ptr<State> _state;  // null until the first Add
};

}  // namespace Engine
