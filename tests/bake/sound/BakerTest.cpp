/*
 * Tests BakeSounds from end to end: each test writes sources into a temporary folder, bakes them
 * into another, and checks the counts, the files, the samples or the messages. The fixture is
 * built anew for each test, so no bake sees another test's output.
 */
#include <gmock/gmock.h>

#include "Baker.h"
#include "Wave.h"
#include "support/Folders.h"

namespace bake {
namespace {

using testing::HasSubstr;

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        sources.Write("Instruments.yaml",
                      "beep: {length: 0.1, sox: synth LENGTH sine PITCH*2 gain -6}\n"
                      "marimba: {program: 12, length: 0.3}\n");
    }

    BakeResult Bake() { return BakeSounds(sources.Path(), baked.Path(), SOUND_FONT); }

    // A bake can fail by an exception or by an entry in its failures; both end up as one string
    // here, the first failure standing for the rest.
    std::string Complaint() {
        try {
            const BakeResult result = Bake();
            return result.failures.empty() ? "" : result.failures[0];
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    support::TempFolder sources;
    support::TempFolder baked;
};

TEST_F(BakerTest, BakesOnlyWhatHasChangedAndRemovesWhatIsGone) {
    sources.Write("Sfx/A.yaml", "low: [{beep: 220}]\nhigh: [{beep: 880}]\nnotes: [{marimba: c e}]");
    EXPECT_EQ(Bake().baked, 3);
    EXPECT_EQ(Bake().baked, 0);

    sources.Write("Sfx/A.yaml", "low: [{beep: 220, times: 2}]\nnotes: [{marimba: c e}]");
    EXPECT_EQ(Bake().baked, 1);
    EXPECT_FALSE(exists(baked.Path() / "Sfx/high.flac"));

    sources.Write("Instruments.yaml",
                  "beep: {length: 0.1, sox: synth LENGTH sine PITCH*2 gain -6}\nmarimba: {program: 13}");
    // Only the marimba's entry differs, so notes is baked again and low, which uses beep, is not.
    EXPECT_EQ(Bake().baked, 1);

    remove(baked.Path() / "Sfx/low.flac");
    EXPECT_EQ(Bake().baked, 1);
}

TEST_F(BakerTest, ATuneLoopsAfterExactlyItsBarsWithItsLastNoteRingingOverTheStart) {
    sources.Write("Music/tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 10\nz2 c | z2 g |\n");
    ASSERT_EQ(Complaint(), "");

    const Wave wave = ReadWave(baked.Path() / "Music/tune.flac");
    // Two bars of three quarter notes at 120 a minute: 6 x 0.5 s = 3 s.
    EXPECT_EQ(wave.size(), Frames(3));
    // Both bars open with a half-note rest, so sound in the first 0.05 s can only be the last g
    // ringing on.
    EXPECT_GT(Peak({wave.begin(), wave.begin() + Frames(0.05)}), Peak(wave) / 10);
}

TEST_F(BakerTest, MistakesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"\na: [{bep: 440}]", "A.yaml:2: unknown instrument 'bep'; did you mean 'beep'?"},
        {"a: [{beep: 440, tims: 2}]", "did you mean 'times'?"},
        {"a: [{beep: c e g}]", "A.yaml:1: expected a pitch"},
        {"a: [{marimba: c, step: 0}]", "above 0"},
        {"a: [{beep: 440, then: wobble}]", "A.yaml: a: sox failed"},
        {"a: [{beep: 440, then: gain 40}]", "clipped"},
        {"a: [{marimba: z}]", "A.yaml: a: "},
        {"../a: [{beep: 440}]", "slash"},
    };
    for (const auto& [yaml, complaint] : cases) {
        sources.Write("Sfx/A.yaml", yaml);
        EXPECT_THAT(Complaint(), HasSubstr(complaint)) << yaml;
    }

    sources.Write("Sfx/A.yaml", "a: [{beep: 440}]");
    sources.Write("Sfx/b.abc", "X:1\nM:3/4\nL:1/4\nK:C\nc d e | c d | c d e |\n");
    EXPECT_THAT(Complaint(), HasSubstr("has 2 time units"));
    // Baked files are named by folder and key, not by YAML file, so this a collides with the one
    // in A.yaml.
    sources.Write("Sfx/B.yaml", "a: [{beep: 440}]");
    EXPECT_THAT(Complaint(), HasSubstr("repeats"));
}

}  // namespace
}  // namespace bake
