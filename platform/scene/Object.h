// Object: the base of every scene node and component, and Ref<T>, the weak handle that reads null once
// its target has been freed.
//
// Every object owns a liveness token for its whole life. The token points back at the object and is
// cleared in the object's destructor, so a Ref<T> taken at any time tests false afterwards instead of
// dangling. Refs are what objects keep across frames; raw pointers are only for the current call.
#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

class Object;

/// Shared between an object and every Ref to it; `Target` is cleared when the object dies.
struct LivenessToken {
  Object* Target = nullptr;
};

class Object {
 public:
  Object() : _token(std::make_shared<LivenessToken>(LivenessToken{this})) {}
  virtual ~Object() { _token->Target = nullptr; }

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// The token that Refs to this object share.
  const std::shared_ptr<LivenessToken>& Token() const { return _token; }

  /// True once Destroy was called on this object (or on a node above it); the object keeps working
  /// until the end of the frame and is then freed.
  bool IsDestroyPending() const { return _destroyPending; }

 private:
  friend class World;
  friend class SceneNode;
  std::shared_ptr<LivenessToken> _token;
  bool _destroyPending = false;
};

/// A weak handle to an object, or to an interface that an object implements. Tests false, and Get()
/// returns null, once the object is freed. Copying is cheap; a Ref never keeps its target alive.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }

  /// Converts from a Ref to a derived class (or to a class implementing interface T).
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _token(other.TokenOf()), _target(other.Raw()) {}

  /// The target, or null once it has been freed.
  T* Get() const { return (_token && _token->Target) ? _target : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  /// True when both name the same object (two empty or dead Refs are equal).
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
  }
  bool operator==(const T* other) const { return Get() == other; }

  // Used by conversions; not part of the everyday interface.
  const std::shared_ptr<LivenessToken>& TokenOf() const { return _token; }
  T* Raw() const { return _target; }

 private:
  void Reset(T* target) {
    _target = target;
    if (target == nullptr) {
      _token.reset();
    } else if constexpr (std::is_base_of_v<Object, T>) {
      _token = static_cast<const Object*>(target)->Token();
    } else {
      // An interface: the object behind it must derive from Object.
      auto* object = dynamic_cast<const Object*>(target);
      if (object != nullptr)
        _token = object->Token();
      else
        _target = nullptr;
    }
  }

  std::shared_ptr<LivenessToken> _token;
  T* _target = nullptr;
};

/// Resolves a Ref to T, if its target is alive and also a U.
template <typename U, typename T>
U* RefCast(const Ref<T>& ref) {
  return dynamic_cast<U*>(ref.Get());
}

}  // namespace Engine
