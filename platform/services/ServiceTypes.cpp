/*
 * Registers LocalizationTable as an asset, binding each JSON field name to the struct member of
 * the same name.
 */
#include "platform/services/ServiceTypes.h"

#include "platform/content/Registry.h"

namespace Engine {

void RegisterServiceTypes(Registry& registry) {
  registry.Asset<LocalizationTable>("LocalizationTable")
      .Field("language", &LocalizationTable::language)
      .Field("strings", &LocalizationTable::strings);
}

}  // namespace Engine
