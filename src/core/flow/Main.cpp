/*
 * Boots the game in two stages. `Created` fills in the remote settings' defaults and sets up the
 * save; `Started` initialises the managers, asks for the hub scene and only then starts the online
 * services in a coroutine, so the managers don't wait for the network. Once the hub has loaded,
 * `OnSceneLoaded` tells `Game`. Addresses to open go through a check of their scheme and
 * characters first.
 */
#include "core/flow/Main.h"

#include <algorithm>
#include <string_view>

#include "core/LocalTime.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/services/Achievements.h"
#include "core/services/AppRating.h"
#include "core/services/Notifications.h"
#include "core/services/Quality.h"
#include "core/services/Sounds.h"
#include "core/settings/Language.h"
#include "core/settings/RemoteConfig.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "platform/Reply.h"
#include "platform/Services.h"
#include "progression/missions/DailyChallenges.h"
#include "progression/missions/Missions.h"
#include "puzzles/arcade/Arcade.h"
#include "ui/framework/ResolutionManager.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

constexpr const char* environmentProduction = "production";

/// A web page, or a game's page in a phone's store. The address may come from a server, so nothing else is opened: no
/// file, no program and no other scheme, and nothing that a blank or a control character could split in two.
bool IsOpenableAddress(std::string_view url) {
    constexpr std::string_view schemes[] = {"https://", "http://", "market://", "itms-apps://"};
    const auto hasScheme = [url](std::string_view scheme) {
        return url.starts_with(scheme) && url.size() > scheme.size();
    };
    // Taken as unsigned, since with a signed `char` the bytes of UTF-8 text beyond ASCII would be
    // negative and count as `<= ' '`.
    const auto isUnsafe = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return std::ranges::any_of(schemes, hasScheme) && std::ranges::none_of(url, isUnsafe);
}

Coroutine StartAnalytics() {
    const platform::Outcome started;
    platform::Current().online->Initialize(environmentProduction, started);
    co_await started.Arrival();
    // The outcome holds a value only on failure, so an empty one lets data collection start.
    const bool failed = (*started).has_value();
    if (!failed) platform::Current().analytics->StartDataCollection();
}

}  // namespace

ENGINE_CLASS(Main);
void Main::Describe(Class<Main>& c) {
    c.Field("game", &Main::game).Required();
    c.Field("arcade", &Main::arcade).Required();
    c.Field("uiManager", &Main::uiManager).Required();
    c.Field("sounds", &Main::sounds).Required();
    c.Field("quality", &Main::quality).Required();
    c.Field("remoteConfig", &Main::remoteConfig).Required();
    c.Field("appRating", &Main::appRating).Required();
}

void Main::Created() {
    remoteConfig->SetDefaultValues();
    // The system language is asked for directly, because `Language::Init` runs only later, in
    // `Init`.
    Model::Init(Language::GetSystemLanguage(*game->gameSettings), LocalNow());
}

void Main::Started() {
    Init();
    StartCoroutine(SetupServices());
}

void Main::Update() {
    ResolutionManager::CheckRatio();
}

// Events reach their listeners in this order too.
void Main::Init() {
    ResolutionManager::Init();
    Language::Init(game->gameSettings);
    Ads::Init(game->gameSettings->services);
    Notifications::Init();
    sounds->Init();
    game->Init();
    arcade->Init();
    uiManager->Init();
    if (const Ref<Missions> missions = Missions::Instance()) missions->Init();
    if (const Ref<DailyChallenges> challenges = DailyChallenges::Instance()) challenges->Init();
    quality->Init();
    Achievements::Init();

    The<Application>().OnPause.Add(this, [](bool paused) { platform::Current().advertising->SetGamePaused(paused); });
    // Must be listening before `LoadMainWorld` asks for the scene, or the hub's arrival could go
    // unheard and `MainWorldInitialized` would not be called.
    The<Scenes>().OnLoaded.Add(this, &Main::OnSceneLoaded);
    LoadMainWorld();
}

void Main::LoadMainWorld() {
    if (!game->debugLoad) Transition::Instance()->StartTransition(Transition::TransitionType::Init);
    The<Scenes>().Load(mainWorldScene);
}

Coroutine Main::SetupServices() {
    try {
        // Each step has its own `try`, so that a failure in analytics doesn't keep the remote
        // settings from being fetched. They run in turn: the fetch begins once analytics has
        // started or failed.
        co_await StartAnalytics();
    } catch (const std::exception&) {
        // The player loses nothing by this, so it isn't even worth a line.
    }
    try {
        co_await remoteConfig->RetrieveRemote();
    } catch (const std::exception& failure) {
        log::Info("{}", failure.what());
    }
}

void Main::OnSceneLoaded(Scene& scene) {
    if (scene.Name() == mainWorldScene) game->MainWorldInitialized();
}

bool Main::IsScenePersistent(const Scene& scene) {
    return scene.Name() == mainId || scene.Name() == mainWorldScene;
}

void Main::OpenUrl(const std::string& url) {
    if (url.empty()) return;
    if (!IsOpenableAddress(url)) return log::Warning("Not opening {}: it is no web or store address", url);
    platform::Current().device->OpenUrl(url);
}

void Main::InitReview() {
    appRating->Init();
}

void Main::RateAndReview() {
    appRating->RateAndReview();
}

}  // namespace orvex
