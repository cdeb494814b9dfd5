// The panel framework's interfaces: what a panel is (IPanel), what can tear itself down when hidden
// (IDestroyable), and the data-passing convention between an opener and a panel (IDataProvider and
// IDataConsumer).
//
// Data items are typed values held in std::any. GetData<T> finds the first item whose type is exactly
// T; with none it returns T's empty value (null for pointers, 0 for numbers). Reference records such as
// the level record travel as std::shared_ptr, so every receiver sees the same object.
#pragma once

#include "platform/scene/Routine.h"
#include "platform/scene/SceneNode.h"
#include "ui/PanelId.h"

#include <any>
#include <vector>

namespace Modules::UI {

/// A screen or pop-up that the panel stack can show and hide.
class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual PanelId Id() const = 0;
  /// Shows the panel; the routine may take frames (an animation) or end at once.
  virtual Engine::Routine Show() = 0;
  virtual Engine::Routine Hide() = 0;
  /// The panel's own node.
  virtual Engine::SceneNode& PanelNode() const = 0;

  /// The component of type T on the panel's node, or null.
  template <typename T>
  T* GetComponent() const {
    return PanelNode().GetComponent<T>();
  }
};

/// A panel part that tears its panel down when the panel is hidden.
class IDestroyable {
 public:
  virtual ~IDestroyable() = default;
  virtual void Destroy() = 0;
};

/// Data handed to a panel when it opens.
class IDataProvider {
 public:
  virtual ~IDataProvider() = default;
  virtual const std::vector<std::any>& Items() const = 0;

  /// The first item of type T, or T's empty value.
  template <typename T>
  T GetData() const {
    for (const std::any& item : Items())
      if (const T* value = std::any_cast<T>(&item)) return *value;
    return T{};
  }
};

/// A panel component that takes the opener's data.
class IDataConsumer {
 public:
  virtual ~IDataConsumer() = default;
  virtual void SetData(const IDataProvider& data) = 0;
};

}  // namespace Modules::UI
