#pragma once

#include <string>

#include "core/MonoSingleton.h"

namespace orvex {

class AppRating;
class Arcade;
class Game;
class Quality;
class RemoteConfig;
class Sounds;
class UIManager;

/// The root of the running game. It loads the save, starts every manager in order, and then loads the hub behind a
/// black screen, which `Game` lifts.
class Main : public MonoSingleton<Main> {
public:
    static void Describe(engine::Class<Main>& c);

    /// The two scenes that are never unloaded: this one's own, and the hub.
    static constexpr const char* mainId = "Main";
    static constexpr const char* mainWorldScene = "MainWorld";

    static bool IsScenePersistent(const engine::Scene& scene);
    /// Nothing for an empty address. Only web pages and store pages are opened; anything else is logged and refused.
    static void OpenUrl(const std::string& url);

    void InitReview();
    void RateAndReview();

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void Init();
    void LoadMainWorld();
    engine::Coroutine SetupServices();
    void OnSceneLoaded(engine::Scene& scene);

    engine::Ref<Game> game;
    engine::Ref<Arcade> arcade;
    engine::Ref<UIManager> uiManager;
    engine::Ref<Sounds> sounds;
    engine::Ref<Quality> quality;
    engine::Ref<RemoteConfig> remoteConfig;
    engine::Ref<AppRating> appRating;
};

}  // namespace orvex
