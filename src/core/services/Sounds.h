#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Transition.h"
#include "core/services/Sound.h"
#include "engine/audio/PlaylistPlayer.h"
#include "engine/audio/SoundGroup.h"
#include "ui/framework/UIMenuType.h"

namespace orvex {

struct SceneSetting;

/// Plays the game's effects by id, and keeps its music and ambience in step with the screen.
///
/// An id that is not among the authored `groups` gets a group when it is first played, on the bus of the puzzle or of
/// the level, and so is heard only while that is on screen.
class Sounds : public MonoSingleton<Sounds> {
public:
    static void Describe(engine::Class<Sounds>& c);

    void Init();

    /// An empty id plays nothing. `loop` and `voices` count only for the play that makes the id's group.
    void PlaySound(std::string_view id, float volume = 1, float delay = 0, float pitch = 1, bool loop = false,
                   int voices = 1, std::string_view variation = {});
    /// Variation 1 of "talk" is "talk2"; 0 leaves the choice to the group.
    void PlaySound(const Sound& sound, int variation = 0);
    void StopSound(std::string_view id);
    /// Fades what is playing of that id, and stops it at volume 0. Later plays are as loud as ever.
    void FadeSound(std::string_view id, float volume, float time);
    void FadeOutSound(std::string_view id, float time) { FadeSound(id, 0, time); }
    bool IsPlaying(std::string_view id) const;
    void PauseSound(std::string_view id);
    void ResumeSound(std::string_view id);
    /// Stops and forgets every group that was made on demand.
    void UnloadDynamicSounds();

    void SetVolume(float value);
    void SetSfxVolume(float value);
    void SetMusicVolume(float value);

    /// These choose the ambience that starts with the next level or puzzle screen. A level without a setting keeps
    /// the last one's; a bonus game without one has none.
    void InitLevelSounds(int levelId, const SceneSetting* setting);
    void InitPuzzleSounds(const SceneSetting& setting);
    void InitBonusGameSounds(const SceneSetting* settings);

    void StartLevelSounds();
    void StopGameSounds();
    void StartMainMusic();

    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnAdStarted(bool started);

protected:
    void Assemble(const engine::Value& source) override;

private:
    /// What is heard behind one scene.
    struct Ambience {
        static Ambience Of(const SceneSetting& setting);

        engine::Playlist music;
        engine::Playlist sfx;
        engine::Playlist drones;
    };

    void FollowGame();
    engine::SoundGroup& CreateDynamicSoundGroup(const std::string& id, int voices, bool looped);
    void StartAmbience(const Ambience& ambience);
    void StartPuzzleSounds();
    void StopMainMusic();
    void StartMenuAmbientSfx(int index);
    void OnTransition(Transition::TransitionState state, Transition::TransitionType type);

    engine::Ref<engine::PlaylistPlayer> music;
    engine::Ref<engine::PlaylistPlayer> ambientMusic;
    engine::Ref<engine::PlaylistPlayer> ambientSfx;
    engine::Ref<engine::PlaylistPlayer> menuAmbientSfx;
    engine::Ref<engine::PlaylistPlayer> drone;
    /// The hub's, then the arcade's.
    std::array<engine::Playlist, 2> menusAmbientSfxPlaylists;
    /// One without variations plays the effect of its own name.
    std::map<std::string, engine::SoundGroup::Settings> groups;
    float sceneSoundsDelay = 3;
    float mainMenuAmbientFadeTime = 2.5f;
    float mainMenuMusicFadeTime = 2.5f;

    // The players' volumes as they were authored.
    float musicVolume = 1;
    float ambientMusicVolume = 1;
    float ambientSfxVolume = 1;
    float menuAmbientSxVolume = 1;
    float droneVolume = 1;

    float sfxMasterVolume = 1;
    float musicMasterVolume = 1;
    UIMenuType currentMenu = UIMenuType::NONE;
    Ambience levelAmbience;
    Ambience puzzleAmbience;
    std::vector<std::string> dynamicSounds;
};

}  // namespace orvex
