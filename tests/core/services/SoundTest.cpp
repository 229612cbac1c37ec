/*
 * Parses sounds from one-line YAML texts, and checks the short form, the map form and the messages
 * for wrong content.
 */
#include <gmock/gmock.h>

#include "core/services/Sound.h"
#include "engine/assets/Document.h"
#include "engine/scene/Class.h"

namespace orvex {
namespace {

class SoundTest : public testing::Test {
protected:
    static Sound Parse(const std::string& yaml) {
        return engine::Value(engine::Document::Parse("Room.yaml", "\nsound: " + yaml))["sound"].As<Sound>();
    }

    engine::World world;
};

TEST_F(SoundTest, IsWrittenAsAnIdOrAMap) {
    EXPECT_EQ(Parse("unlock"), Sound{"unlock"});
    // The word none gives an empty Sound instead of an unknown id.
    EXPECT_EQ(Parse("none"), Sound{});
    EXPECT_EQ(Parse("{soundId: workshop, volume: 0.5, pitch: 2, delay: 1, voices: 3, loop: true}"),
              Sound("workshop", 0.5f, 2, 1, true, 3));
}

TEST_F(SoundTest, MistakesAreContentErrors) {
    const std::pair<const char*, const char*> cases[] = {
        {"unlok", "Room.yaml:2: unknown sound 'unlok'; did you mean 'unlock'?"},
        {"{soundId: chim}", "did you mean 'chime'?"},
        {"{soundId: chime, volume: 2}", "from 0 to 1"},
        {"{soundId: chime, voices: 0}", "from 1 to 3"},
    };
    for (const auto& [yaml, message] : cases) {
        // Parsing has to happen inside the lambda, so that the matcher can catch what it throws.
        EXPECT_THAT([&] { Parse(yaml); }, testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace orvex
