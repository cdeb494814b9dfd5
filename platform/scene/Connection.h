// Connection: the handle of one event subscription. Dropping it (or calling Disconnect) removes the
// subscription, so a subscriber that keeps its connections can never be called after it is gone.
//
// Move-only. Safe in any order: when the event dies first the connection simply has nothing left to
// remove. An empty (default-made or moved-from) connection does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
/// What a connection sees of its event: the event's subscription list, shared with connections weakly.
class EventLinks {
 public:
  virtual ~EventLinks() = default;
  virtual void Drop(std::uint64_t id) = 0;
  virtual bool Holds(std::uint64_t id) const = 0;
};
}  // namespace Detail

class [[nodiscard]] Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<Detail::EventLinks> links, std::uint64_t id) : _links(std::move(links)), _id(id) {}
  Connection(Connection&& other) noexcept : _links(std::move(other._links)), _id(std::exchange(other._id, 0)) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      _links = std::move(other._links);
      _id = std::exchange(other._id, 0);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  /// Removes the subscription (nothing when it is already gone).
  void Disconnect() {
    if (auto links = _links.lock()) links->Drop(_id);
    _links.reset();
    _id = 0;
  }
  /// True while the event lives and still holds the subscription.
  bool Connected() const {
    auto links = _links.lock();
    return links && links->Holds(_id);
  }

 private:
  std::weak_ptr<Detail::EventLinks> _links;
  std::uint64_t _id = 0;
};

/// Connections kept together and dropped together.
using Connections = std::vector<Connection>;

}  // namespace Engine
