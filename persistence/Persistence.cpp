/*
 * Attaches the two static registries once folder and store are open, and detaches them before
 * either of those members is destroyed.
 */
#include "persistence/Persistence.h"

#include "persistence/Saves.h"
#include "persistence/Serializer.h"

namespace Vexalo {

Persistence::Persistence(const std::filesystem::path& folder)
    : _folder(Engine::DataFolder::Open(folder)), _store(_folder.File(PreferenceFileName)) {
  Saves::Attach(_store);
  Serializer::Attach(_folder.Path());
}

Persistence::~Persistence() {
  Saves::Detach();
  Serializer::Detach();
}

}  // namespace Vexalo
