// DataProvider: the ordinary IDataProvider, a fixed list of items given at construction.
#pragma once

#include "ui/PanelInterfaces.h"

#include <any>
#include <vector>

namespace Modules::UI {

class DataProvider final : public IDataProvider {
 public:
  DataProvider() = default;
  explicit DataProvider(std::vector<std::any> data) : _data(std::move(data)) {}
  template <typename... T>
  static DataProvider Of(T&&... items) {
    return DataProvider(std::vector<std::any>{std::any(std::forward<T>(items))...});
  }

  const std::vector<std::any>& Items() const override { return _data; }

 private:
  std::vector<std::any> _data;
};

}  // namespace Modules::UI
