// ContentEvent: an event list wired in content, as (object, method name) pairs.
//
// A field of this type is written in a file as a list of {"node": path, "type": TypeName, "method":
// name}; "type" names the component on that node (or "SceneNode" for the node itself) and the method
// must be registered on that type with the argument list Args. The loader resolves each entry to the
// target object and a call; Invoke calls them in list order, skipping targets that have been freed.
#pragma once

#include "platform/scene/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

template <typename... Args>
class ContentEvent {
 public:
  struct Entry {
    Ref<Object> Target;
    std::string Method;
    std::function<void(Object&, Args...)> Call;
  };

  /// Calls every entry whose target is alive, in order, over the list as it was when the call began.
  void Invoke(Args... args) const {
    const auto entries = _entries;
    for (const auto& entry : entries)
      if (Object* target = entry.Target.Get()) entry.Call(*target, args...);
  }

  void Add(Entry entry) { _entries.push_back(std::move(entry)); }
  void Clear() { _entries.clear(); }
  const std::vector<Entry>& Entries() const { return _entries; }
  std::vector<Entry>& MutableEntries() { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Engine
