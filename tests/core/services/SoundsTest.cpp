/*
 * Checks what a player would hear as the screens change, by reading the tracks of the audio engine
 * rather than the state of Sounds. The constructor gives level 1 its music and two ambiences; Show
 * then reports a change of screen and lets time pass, and Heard or TrackOf looks at the result.
 * Time matters throughout, since screens start their sounds after a delay and fade them. Sounds
 * played directly are followed by a Step before the tracks are read.
 */
#include <set>

#include <fmt/format.h>

#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/audio/Audio.h"
#include "engine/base/Names.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace orvex {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum UIMenuType;

class SoundsTest : public support::WorldTest {
protected:
    SoundsTest() {
        sounds.Init();
        level.ambientMusic = {{"tinkering"}};
        level.ambientSfx = {{"workshop"}};
        level.dronesSfx = {{"machinery"}};
        sounds.InitLevelSounds(1, &level);
    }

    void Show(UIMenuType menu, float seconds) {
        // The exchange hands over the former screen and records the new one in one go, so a test
        // names only where it is going. A change that bypasses Show would leave the next one with
        // the wrong former screen.
        sounds.OnMenuChange(menu, std::exchange(shown, menu));
        Wait(seconds);
    }

    /// The clips that can be heard, in alphabetical order.
    static std::string Heard() {
        // A multiset, so that two voices of one clip are listed twice, as in "chime chime
        // portalEnter".
        std::multiset<std::string> clips;
        for (const engine::Track& track : engine::The<engine::Audio>().Tracks()) {
            // A track can exist without being heard: one that is paused or faded to nothing is
            // passed over here, while TrackOf still finds it.
            if (track.gain > 0 && !track.paused) clips.insert(track.file.stem());
        }
        return fmt::to_string(fmt::join(clips, " "));
    }

    static engine::Track TrackOf(std::string_view clip) {
        for (const engine::Track& track : engine::The<engine::Audio>().Tracks()) {
            if (track.file.stem() == clip) return track;
        }
        // Stands for a clip without a track, so that a test of its gain fails instead of reading
        // nothing.
        return {.gain = 0};
    }

    Sounds& sounds = *Load("use: Services/Sounds").Get<Sounds>();
    SceneSetting level;
    UIMenuType shown = NONE;
};

TEST_F(SoundsTest, EachScreenHasItsMusicAmbienceAndBus) {
    SceneSetting puzzle;
    puzzle.ambientMusic = {{"puzzling"}};
    sounds.InitPuzzleSounds(puzzle);
    Show(LEVEL, 0);
    // Each loop is started on the screen it belongs to. The table then shows crank1 silent on the
    // puzzle and back on the level, and shoot1 heard on the puzzle alone.
    sounds.PlaySound("crank1", 1, 0, 1, true);
    Show(PUZZLE, 0);
    sounds.PlaySound("shoot1", 1, 0, 1, true);

    const std::pair<UIMenuType, const char*> screens[] = {
        {MAIN_MENU, "hub mainTheme"},
        {LEVEL_SELECT, "mainTheme"},
        {LEVEL, "crank1 machinery tinkering workshop"},
        {PUZZLE, "puzzling shoot1"},
        {LEVEL, "crank1 machinery tinkering workshop"},
        {CINEMATIC, "crank1"},
        {LEVEL_COMPLETE, "mainTheme"},
        {ARCADE, "arcade mainTheme"},
        {CHARACTER, "hub mainTheme"},
        {CRAFT, "crank1 hub mainTheme"},
        {BONUS_GAME, "crank1 puzzling"},
        {SHOP_ROOM, "hub mainTheme"},
        {QUESTS_ROOM, "hub mainTheme"},
        {NONE, ""},
    };
    for (const auto& [screen, heard] : screens) {
        // Five seconds outlast the delays of about three seconds with which the level and its
        // completion start their sounds.
        Show(screen, 5);
        EXPECT_EQ(Heard(), heard) << engine::EnumName(screen);
    }
    // The two that remain are the loops crank1 and shoot1, silenced by the screen but not stopped.
    EXPECT_EQ(engine::The<engine::Audio>().Tracks().size(), 2u) << "the playlists should have stopped";
}

TEST_F(SoundsTest, DelayedStartsWaitAndAreCancelledByTheNextScreen) {
    // The level's sounds begin between 2.9 and 3.1 seconds, those of its completion between 3.2
    // and 3.4.
    Show(LEVEL, 2.9f);
    EXPECT_EQ(Heard(), "");
    Wait(0.2f);
    EXPECT_EQ(Heard(), "machinery tinkering workshop");
    Show(LEVEL_COMPLETE, 3.2f);
    EXPECT_EQ(Heard(), "");
    Wait(0.2f);
    EXPECT_EQ(Heard(), "mainTheme");

    // Both screens are left after 2 seconds, before their sounds are due. If a start were not
    // cancelled, it would fall within the 5 seconds of the cinematic.
    Show(LEVEL, 2);
    Show(LEVEL_COMPLETE, 2);
    Show(CINEMATIC, 5);
    EXPECT_EQ(Heard(), "");
}

TEST_F(SoundsTest, MusicCarriesOnBetweenMenusAndDucksAtTheWorkbench) {
    Show(MAIN_MENU, 3);
    // These are copies, so they keep the id and gain of this moment for the comparisons below.
    const engine::Track music = TrackOf("mainTheme");
    const engine::Track hub = TrackOf("hub");

    Show(CRAFT, 3);
    EXPECT_FLOAT_EQ(TrackOf("mainTheme").gain, 0.4f * music.gain);
    EXPECT_EQ(TrackOf("hub").id, hub.id);
    // Half a second away is too short to end the music: the same id afterwards shows that the
    // track went on and did not begin again.
    Show(LEVEL, 0.5f);
    Show(MAIN_MENU, 3);
    EXPECT_EQ(TrackOf("mainTheme").id, music.id);
    EXPECT_FLOAT_EQ(TrackOf("mainTheme").gain, music.gain);
}

TEST_F(SoundsTest, TheTwoVolumeSettingsAreIndependentAndLastAcrossScreens) {
    Show(MAIN_MENU, 3);
    const float full = TrackOf("mainTheme").gain;
    sounds.SetSfxVolume(0);
    sounds.SetMusicVolume(0.5f);
    sounds.PlaySound("buttonTap");
    Step();
    // The hub ambience falls silent with the tap, so it follows the effects volume and not the
    // music's.
    EXPECT_EQ(Heard(), "mainTheme");
    EXPECT_FLOAT_EQ(TrackOf("mainTheme").gain, full / 2);
    // These tracks start after the settings were made, and must obey them too: the two ambiences
    // stay silent.
    Show(LEVEL, 5);
    EXPECT_EQ(Heard(), "tinkering");

    sounds.SetSfxVolume(1);
    sounds.SetMusicVolume(0);
    Step();
    EXPECT_EQ(Heard(), "machinery workshop");
}

TEST_F(SoundsTest, OnlyTheStartOfAFadeToASceneOrAnAdvertisementStopsTheMusic) {
    using enum Transition::TransitionState;
    using enum Transition::TransitionType;
    const std::tuple<Transition::TransitionState, Transition::TransitionType, const char*> fades[] = {
        {StartTransition, LoadScene, ""},
        {StartTransition, Interstitial, ""},
        {StartTransition, LoadMenu, "mainTheme"},
        {TransitionOut, LoadScene, "mainTheme"},
    };
    for (const auto& [state, type, heard] : fades) {
        // Shown anew in each round, which has to bring back the music that the round before may
        // have stopped.
        Show(LEVEL_SELECT, 3);
        Transition::OnTransition.Raise(state, type);
        Wait(1.1f);
        EXPECT_EQ(Heard(), heard) << engine::EnumName(state) << ' ' << engine::EnumName(type);
    }
}

TEST_F(SoundsTest, AnAdvertisementMutesEverything) {
    Show(MAIN_MENU, 3);
    sounds.OnAdStarted(true);
    sounds.PlaySound("buttonTap");
    Step();
    EXPECT_EQ(Heard(), "");
    sounds.OnAdStarted(false);
    Step();
    // The tap was played during the advertisement, yet it is heard now: sounds are muted then, not
    // dropped.
    EXPECT_EQ(Heard(), "buttonTap hub mainTheme");
}

TEST_F(SoundsTest, AGroupMadeOnDemandKeepsItsFirstSettingsUntilItIsUnloaded) {
    sounds.PlaySound(Sound{.soundId = "chime", .volume = 0.5f, .pitch = 2});
    // Asks for two voices, but one chime is heard: the number of voices stays that of the first
    // call, while volume and pitch are those of the latest.
    sounds.PlaySound(Sound{.soundId = "chime", .volume = 0.25f, .pitch = 1.5f, .voices = 2});
    sounds.PlaySound("portalEnter");
    Step();
    EXPECT_EQ(Heard(), "chime portalEnter");
    EXPECT_EQ(TrackOf("chime").gain, 0.25f);
    EXPECT_EQ(TrackOf("chime").pitch, 1.5f);

    sounds.UnloadDynamicSounds();
    EXPECT_FALSE(sounds.IsPlaying("chime"));
    // After the unload the group is made anew with two voices, so three plays give two chimes. The
    // portalEnter started earlier plays on.
    for (int i = 0; i < 3; ++i) sounds.PlaySound(Sound{.soundId = "chime", .voices = 2});
    Step();
    EXPECT_EQ(Heard(), "chime chime portalEnter");
}

TEST_F(SoundsTest, AVariationIsNumberedFromTwo) {
    sounds.PlaySound(Sound{"talk"}, 2);
    Step();
    // The clip's number is the variation plus one: 2 plays talk3, and 1 plays talk2.
    EXPECT_EQ(Heard(), "talk3");
    sounds.PlaySound(Sound{"talk"}, 1);
    Step();
    EXPECT_EQ(Heard(), "talk2");
}

TEST_F(SoundsTest, ALoopCanBePausedFadedAndStopped) {
    sounds.PlaySound("crank1", 1, 0, 1, true);
    sounds.PauseSound("crank1");
    Step();
    EXPECT_EQ(Heard(), "");
    sounds.ResumeSound("crank1");
    sounds.FadeSound("crank1", 0.5f, 1);
    // Far longer than the fade, to show that the gain rests at its target and the loop goes on.
    Wait(10);
    EXPECT_EQ(TrackOf("crank1").gain, 0.5f);
    sounds.FadeOutSound("crank1", 1);
    Wait(1.1f);
    EXPECT_FALSE(sounds.IsPlaying("crank1"));

    sounds.PlaySound("crank1");
    Step();
    // The fade to silence must not stick to the sound: played again, it has its full gain.
    EXPECT_EQ(TrackOf("crank1").gain, 1);
    sounds.StopSound("crank1");
    EXPECT_FALSE(sounds.IsPlaying("crank1"));
}

TEST_F(SoundsTest, WhatIsMissingIsLoggedAndSkipped) {
    support::LogCapture log;
    for (const char* id : {"", "chim", "chim"}) sounds.PlaySound(id);
    // One error for three calls: the empty id is passed over quietly, and the repeated one is told
    // of once.
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("chime")));

    level.ambientMusic = {{"nothing"}, {"lamplight"}};
    sounds.InitLevelSounds(2, &level);
    sounds.InitLevelSounds(7, nullptr);
    EXPECT_THAT(log.infos, ElementsAre("No Level Settings found for level 7"));
    Show(LEVEL, 4);
    // The playlist skips the clip that does not exist and plays the next, and the call without
    // settings has left the sounds of level 2 in place.
    EXPECT_EQ(Heard(), "lamplight machinery workshop");
}

}  // namespace
}  // namespace orvex
