#pragma once

#include <string>

#include "core/flow/StoryTest.h"
#include "progression/missions/Missions.h"

namespace orvex {

/// The story of `StoryTest` with missions of the test's own, in Settings/TestMissions/, and level 7 a snowy room.
class MissionsFixture : public StoryTest {
protected:
    MissionsFixture() {
        platform::DiskFolder assets(support::TestsPath("../Assets"));
        std::string main = assets.Read("Scenes/Main.yaml");
        main.replace(main.find("missionsLabel: Missions"), std::string("missionsLabel: Missions").size(),
                     "missionsLabel: TestMissions");
        Write("Scenes/Main.yaml", main);
        Write("Settings/Labels.yaml", assets.Read("Settings/Labels.yaml") + "\nTestMissions: Settings/TestMissions\n");
        Write("Settings/Level7.yaml", "{class: LevelSceneSetting, id: 7, missionLevelTypes: [Snow, Night]}");
    }

    /// The fields as in a flow map, without its braces.
    void AddMission(int id, std::string_view fields) {
        Write(fmt::format("Settings/TestMissions/Mission{}.yaml", id), fmt::format("{{id: {}, {}}}", id, fields));
    }

    /// Runs until the settings have arrived.
    void AwaitMissions() {
        for (int frame = 0; frame < 10 && !Missions::Instance()->IsLoaded(); ++frame) Step();
        ASSERT_TRUE(Missions::Instance()->IsLoaded());
    }

    static Missions& TheMissions() { return *Missions::Instance(); }
    static Mission& MissionOf(int id) {
        Mission* mission = TheMissions().GetMission(id);
        if (!mission) throw std::runtime_error(fmt::format("there is no mission {}", id));
        return *mission;
    }
    MissionData SavedRecord(int id) {
        const std::vector<MissionData> records = Saved(Model::MISSIONS);
        const auto found = std::ranges::find(records, id, &MissionData::id);
        return found == records.end() ? MissionData{.id = -1} : *found;
    }
};

}  // namespace orvex
