#pragma once

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/settings/RemoteConfig.h"
#include "platform/Json.h"
#include "platform/desktop/DiskFolder.h"
#include "support/game/RunningGameTest.h"

namespace orvex {

/// The whole game, with a short story of bare rooms:
///
///     chapter 0: 60 (after cinematic 91), 5 (with the alternative 102), 7, boss 21 (before cinematic 92)
///     chapter 1: 10, boss 59
///     challenge: 200
class StoryTest : public support::RunningGameTest {
protected:
    StoryTest() {
        const std::string main = platform::DiskFolder(support::TestsPath("../Assets/Scenes")).Read("Main.yaml");
        Write("Scenes/Main.yaml", main);
        AddLevel(60, "preCinematic: Settings/Cinematic91");
        AddLevel(5, "alternativeLevel: Settings/Level102");
        AddLevel(102, "levelType: Alternative, reward: {rewardType: Battery, amount: 40}");
        AddLevel(21, "levelType: Boss, postCinematic: Settings/Cinematic92");
        AddLevel(59, "levelType: Boss");
        AddLevel(200, "levelType: Challenge");
        for (const int id : {7, 10}) AddLevel(id, "levelType: Regular");
        for (const int id : {91, 92}) {
            Write(fmt::format("Settings/Cinematic{}.yaml", id), fmt::format("{{class: CinematicSetting, id: {}}}", id));
            Write(fmt::format("Scenes/Cinematic{}.yaml", id), "objects: {}");
        }
        Write("Settings/Story.yaml", R"(
class: SceneSettings
chapters:
  - levels: [Settings/Level60, Settings/Level5, Settings/Level7, Settings/Level21]
  - levels: [Settings/Level10, Settings/Level59]
challengeLevels: [Settings/Level200]
cinametics: [Settings/Cinematic91, Settings/Cinematic92]
)");
    }

    static Game& TheGame() { return *Game::Instance(); }

    /// Leaves a save with this value in it for the game to start from.
    template <class T>
    void Given(Model::Key<T> key, std::type_identity_t<T> value) {
        support::StartModel();
        Model::SetData(key, value, true);
    }
    void GivenRemote(std::string_view json) { services.fakeOnline.config.values = platform::Json::Parse(json); }

    /// Past the tutorial, until the hub shows and the services have answered.
    void StartInHub() {
        Given(Model::GAME_TUTORIAL_STEP, Game::stepDone);
        Start();
        AwaitUncovered();
    }

    /// What the next start would find.
    template <class T>
    T Saved(Model::Key<T> key) {
        SaveTable table(services.folder.contents.at("pebblewickLanternfall.dat"));
        table.Claim(key.name, T());
        const SaveValue* value = table.Find(key.name);
        return value ? std::get<T>(*value) : T();
    }
    int SavedBalance(CurrencyType currency) { return Saved(Model::CURRENCIES).at(currency); }

    /// The reminder of that id that the device holds, or null.
    platform::Json Reminder(int id) {
        return platform::Json::Parse(services.folder.contents.at("notifications.json"))[std::to_string(id)];
    }

    /// The scenes that are loaded beside the persistent two.
    static std::vector<std::string> OnStage() {
        std::vector<std::string> names;
        for (const engine::Scene* scene : engine::The<engine::Scenes>().Loaded()) {
            if (!scene->Name().starts_with("Main")) names.push_back(scene->Name());
        }
        return names;
    }

private:
    void AddLevel(int id, std::string_view fields) {
        Write(fmt::format("Settings/Level{}.yaml", id),
              fmt::format("{{class: LevelSceneSetting, id: {}, {}}}", id, fields));
        Write(fmt::format("Scenes/{}.yaml", OrvexUtils::GetGameSceneName(id, false)),
              fmt::format("Level: {{id: {}}}\nobjects: {{Rig: {{use: Rooms/Rig}}}}", id));
    }
};

}  // namespace orvex
