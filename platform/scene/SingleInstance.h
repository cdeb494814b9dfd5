// SingleInstance<T>: the registration of a component a game keeps exactly one of (an event hub, a
// panel stack, a sound system...), kept as a static member of T and read through T::Instance().
//
// - The first T to wake registers itself (Claim from its Awake).
// - A later T finds one registered, marks its own node for destruction at the end of the frame and
//   skips the rest of its Awake: a scene that brings a second copy keeps the first.
// - The registered T stops answering once its OnDestroy has run (Release), and in any case once it
//   is freed (the registration is a weak Ref).
//
//   void Hub::Awake() {
//     if (!_instance.Claim(*this)) return;
//     ...
//   }
//   void Hub::OnDestroy() { _instance.Release(*this); }
#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Engine {

template <typename T>
class SingleInstance {
 public:
  /// The registered instance, or null.
  T* Get() const { return _instance.Get(); }

  /// Registers `self` and returns true; when another T is registered, marks self's node for
  /// destruction and returns false (the caller's Awake stops there).
  bool Claim(T& self) {
    if (_instance && _instance.Get() != &self) {
      self.GetWorld().Destroy(self.Node());
      return false;
    }
    _instance = &self;
    return true;
  }

  /// Ends the registration of `self`; nothing when another T is the registered one.
  void Release(const T& self) {
    if (_instance.Get() == &self) _instance = nullptr;
  }

 private:
  Ref<T> _instance;
};

}  // namespace Engine
