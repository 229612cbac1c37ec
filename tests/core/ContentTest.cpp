/*
 * Runs the engine's content check over the shipped files and expects an empty list of complaints.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"

namespace orvex {
namespace {

TEST(Content, EveryShippedFileLoads) {
    const engine::World world;
    // Without any scenes the check below could pass having looked at little.
    ASSERT_THAT(engine::The<engine::Assets>().InFolder("Scenes"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(engine::CheckContent(), testing::IsEmpty());
}

}  // namespace
}  // namespace orvex
