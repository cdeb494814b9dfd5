#include "app/GameSession.h"

#include "platform/services/OutsideServices.h"

#include "app/GameTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/LocalClock.h"
#include "platform/scene/Log.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Localization.h"

#include <algorithm>

#include <fmt/format.h>

namespace Vexalo::App {
namespace {

std::string JoinErrors(const std::vector<Engine::ContentError>& errors) {
  std::string text;
  for (const auto& error : errors) {
    if (!text.empty()) text += '\n';
    text += error.ToString();
  }
  return text;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

}  // namespace

GameSession::GameSession(const SessionSettings& settings) : _frameTime(settings.FrameTime) {
  RegisterGameTypes(_registry);
  _library = std::make_unique<Engine::ContentLibrary>(settings.ContentFolder, _registry);
  _world = std::make_unique<Engine::World>();
  if (settings.Now) _world->SetClock(std::make_unique<Engine::StartedClock>(*settings.Now, _world->GetTime()));
  Engine::InstallInput(*_world);
  Engine::PhysicsWorld::Install(*_world);
  _input = Engine::Input::Of(*_world);
  if (auto* screen = _world->GetSystem<Engine::Screen>()) {
    screen->SetSize(settings.ScreenSize);
    screen->SetMatchMode(Engine::ScreenMatchMode::Expand);
    screen->SetMaxPlayAspect(MaxPlayAspect);
  }

  // 1. Translations, first: a language without a table stops the game before it touches saved data.
  auto& localization = _world->AddSystem<Engine::Localization>();
  const auto tableErrors = localization.LoadFolder(settings.ContentFolder / "localization");
  if (!tableErrors.empty()) {
    std::string text;
    for (const auto& error : tableErrors) text += (text.empty() ? "" : "\n") + error;
    throw SessionError(1, text);
  }
  const std::string language = settings.Language.empty() ? std::string(DefaultLanguage) : settings.Language;
  if (!localization.SetCurrentLanguage(language))
    throw SessionError(2, fmt::format("--lang: there is no translation for \"{}\" (there are: {})", language,
                                      JoinNames(localization.Languages())));

  // 2. The player's data folder, locked for this run: a second game on the same folder stops here.
  try {
    _persistence = std::make_unique<Vexalo::Persistence>(Engine::DataFolder::Locate(settings.DataDir));
  } catch (const Engine::DataFolderError& error) {
    throw SessionError(1, error.what());
  }

  // The outside services' stand-ins, before the scene: the advertising module and the adapters find
  // them when they are created. Analytics are journalled into the data folder.
  Engine::InstallOutsideServices(
      *_world, {settings.Ads, /*Headless=*/!settings.InteractiveAds, _persistence->Folder().Path(),
                settings.RemoteConfig, settings.ApiLevel.value_or(Engine::DeviceInfo::DefaultApiLevel)});
  if (settings.AudioDevice) Engine::AudioSystem::InstallDevice(*_world);

  // 3.
  _world->GetRandom().Seed(settings.Seed);
  _world->SetDevelopmentBuild(settings.Development);

  // 4. The scene.
  auto scene = _library->LoadScene(ScenePath, *_world);
  if (!scene) throw SessionError(1, JoinErrors(scene.Errors));
  if (scene.Value->ComponentCount() > (scene.Value->LayoutComponent() != nullptr ? 1u : 0u))
    throw SessionError(1, fmt::format("{}: /root: the scene's root only groups the top-level nodes and may carry no "
                                      "components",
                                      _library->DisplayName(ScenePath)));
  // The root's children become the world's top-level nodes, in file order. They are taken out of the
  // built tree first and attached one by one; no hook runs before its node is attached, and every
  // Awake and OnEnable of the scene still runs before any Start (in the first frame).
  std::vector<std::unique_ptr<Engine::SceneNode>> topLevel;
  for (Engine::SceneNode* child : scene.Value->Children()) topLevel.push_back(child->Detach());
  scene.Value.reset();
  for (auto& node : topLevel) _world->Attach(std::move(node));
  _levels = _world->Root().GetComponentInChildren<LevelManager>(Engine::Search::IncludeInactive);
  _loading = _world->Root().GetComponentInChildren<LoadingSequence>(Engine::Search::IncludeInactive);
}

GameSession::~GameSession() = default;

void GameSession::Frame() { Frame(_frameTime); }

void GameSession::Frame(double seconds) {
  // The ad service's reports that are due are in before each frame; headless, where adverts answer
  // at once, a scripted run therefore plays the same every time.
  if (auto* ads = _world->GetSystem<Engine::AdMediationService>()) ads->Drain();
  _world->Step(seconds);
  ++_frames;
}

std::int64_t GameSession::RunStartUp(std::optional<std::int64_t> frameLimit) {
  std::int64_t ran = 0;
  for (; StartUpDue(ran, frameLimit); ++ran) Frame();
  return ran;
}

bool GameSession::StartUpDue(std::int64_t ran, std::optional<std::int64_t> frameLimit) const {
  return ran < std::min(MaxStartUpFrames, frameLimit.value_or(MaxStartUpFrames)) && !StartUpFinished();
}

bool GameSession::StartUpFinished() const {
  // A scene without a loading sequence has nothing to wait for once its Starts have run.
  return _loading ? _loading->Finished() : _frames > 0;
}

Engine::SceneNode* GameSession::FindNode(std::string_view path) const {
  constexpr std::string_view LevelName = "Level";
  if (path.substr(0, LevelName.size()) == LevelName &&
      (path.size() == LevelName.size() || path[LevelName.size()] == '/')) {
    LevelComponent* level = _levels ? _levels->CurrentLevel() : nullptr;
    if (level != nullptr) {
      std::string_view rest = path.substr(LevelName.size());
      if (!rest.empty()) rest.remove_prefix(1);
      return level->Node().Find(rest);
    }
  }
  return _world->Find(path);
}

LevelManager* GameSession::Levels() const { return _levels.Get(); }

int GameSession::Finish(int exitCode, bool failRun) {
  Engine::PreferenceStore& store = _persistence->Store();
  if (store.Flush() && !store.HasUnsavedChanges()) return exitCode;
  // One line, through the log (which also reaches the console), so the player reads it once.
  Engine::Log::Error(
      "the game could not save to {}: the changes of this run are lost (is the folder read-only or the disk full?)",
      _persistence->Folder().Path().string());
  return exitCode == 0 && failRun ? 1 : exitCode;
}

}  // namespace Vexalo::App
