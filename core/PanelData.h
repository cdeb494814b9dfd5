// PanelData: finds an opener's data item by its exact type, telling "no such item" apart from an
// item that holds an empty value (IDataProvider::GetData cannot).
#pragma once

#include "ui/PanelInterfaces.h"

#include <any>

namespace Vexalo {

/// The first item of exactly type T, or null when there is none.
template <typename T>
const T* FindPanelData(const Modules::UI::IDataProvider& data) {
  for (const std::any& item : data.Items())
    if (const T* value = std::any_cast<T>(&item)) return value;
  return nullptr;
}

}  // namespace Vexalo
