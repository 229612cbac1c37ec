/*
 * Loads small stories and checks which of them log a warning about an alternative among the first
 * two levels.
 */
#include <fmt/core.h>

#include "core/settings/SceneSettings.h"
#include "engine/assets/Assets.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct StoryOrderTest : support::WorldTest {
    std::vector<std::string> WarningsFor(std::string_view story) {
        const std::string address = fmt::format("Settings/Story{}", written++);
        Write(address + ".yaml", story);
        // Capturing starts before the load, because the warnings are raised while the story loads.
        support::LogCapture log;
        engine::The<engine::Assets>().Load<SceneSettings>(address);
        return log.warnings;
    }

    int written = 0;
};

TEST_F(StoryOrderTest, OnlyTheTutorialsTwoLevelsMustHaveNoAlternative) {
    // Level 56 is second in the story and warns. Below, the alternative belongs to the third level
    // and passes.
    EXPECT_THAT(WarningsFor("{chapters: [{levels: [{id: 60}, {id: 56, alternativeLevel: {id: 102}}]}]}"),
                ElementsAre(HasSubstr("Level 56 has an alternative level")));
    EXPECT_THAT(WarningsFor("{chapters: [{levels: [{id: 60}, {id: 56}, {id: 10, alternativeLevel: {id: 102}}]}]}"),
                IsEmpty());
    // A story with no levels must load without a warning too.
    EXPECT_THAT(WarningsFor("{chapters: []}"), IsEmpty());
}

}  // namespace
}  // namespace orvex
