/*
 * Drives music, ambience and sound effects from the game's events. Loading a level or creating a
 * puzzle only prepares its playlists; the menu change that follows decides what fades out and,
 * after a delay, what starts. Effects go through named groups, either configured ones added in
 * `Init` or ones made on first use and dropped by `UnloadDynamicSounds`. Volumes are the product
 * of a player's own base volume and the master for music or effects, so `Init` must read the bases
 * before a setter scales them.
 */
#include "core/services/Sounds.h"

#include <algorithm>

#include "core/flow/Game.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/Class.h"
#include "ui/framework/UIManager.h"

namespace orvex {
namespace {

using engine::Assets;
using engine::Audio;
using engine::Clip;
using engine::The;
using enum UIMenuType;

constexpr const char* ingameBus = "Ingame";
constexpr const char* puzzleBus = "Puzzle";
constexpr float fadeTime = 1;
constexpr float busFadeOutTime = 0.5f;
constexpr float levelCompleteMusicDelay = 3.25f;
// The workbench and the wardrobe have sounds of their own to make room for.
constexpr float quietMusicShare = 0.4f;
// Indices into `menusAmbientSfxPlaylists`, which must therefore hold at least two playlists, in
// this order.
constexpr int hubAmbience = 0;
constexpr int arcadeAmbience = 1;

bool IsAmong(UIMenuType menu, std::initializer_list<UIMenuType> menus) {
    return std::ranges::count(menus, menu) > 0;
}

engine::Asset<Clip> LoadClip(std::string_view folder, std::string_view id) {
    return The<Assets>().Load<Clip>(fmt::format("{}{}", folder, id));
}

// A clip that fails with a `ContentError` costs only its own entry; the others still play in
// order.
engine::Playlist LoadPlaylist(std::string_view folder, const std::vector<Sound>& sounds) {
    engine::Playlist playlist;
    for (const Sound& sound : sounds) {
        try {
            playlist.push_back({LoadClip(folder, sound.soundId), sound.volume, sound.pitch});
        } catch (const engine::ContentError& error) {
            engine::log::Warning("Left out of a playlist: {}", error.what());
        }
    }
    return playlist;
}

// A bus comes in over 1 second and goes out over half a second.
void FadeBus(const char* bus, bool heard) {
    The<Audio>().FadeBus(bus, heard ? 1 : 0, heard ? fadeTime : busFadeOutTime);
}

}  // namespace

ENGINE_CLASS(Sounds);
void Sounds::Describe(engine::Class<Sounds>& c) {
    c.Field("music", &Sounds::music)
        .Field("ambientMusic", &Sounds::ambientMusic)
        .Field("ambientSfx", &Sounds::ambientSfx)
        .Field("menuAmbientSfx", &Sounds::menuAmbientSfx)
        .Field("drone", &Sounds::drone)
        .Field("menusAmbientSfxPlaylists", &Sounds::menusAmbientSfxPlaylists)
        .Field("groups", &Sounds::groups)
        .Field("sceneSoundsDelay", &Sounds::sceneSoundsDelay)
        .Field("mainMenuAmbientFadeTime", &Sounds::mainMenuAmbientFadeTime)
        .Field("mainMenuMusicFadeTime", &Sounds::mainMenuMusicFadeTime);
}

Sounds::Ambience Sounds::Ambience::Of(const SceneSetting& setting) {
    return {LoadPlaylist(Sound::ambientMusicFolder, setting.ambientMusic),
            LoadPlaylist(Sound::ambientSfxFolder, setting.ambientSfx),
            LoadPlaylist(Sound::dronesFolder, setting.dronesSfx)};
}

void Sounds::Assemble(const engine::Value& source) {
    for (auto& [id, group] : groups) {
        // A group without variations takes the effect clip named after its id, so content need
        // list clips only where they differ from that.
        if (group.variations.empty()) source.Blame([&] { group.variations = {LoadClip(Sound::sfxFolder, id)}; });
    }
}

void Sounds::Init() {
    for (const auto& [id, group] : groups) The<Audio>().AddGroup(id, group);
    // Read once, while the players still have the volumes they were set up with. Read after
    // `SetSfxVolume` or `SetMusicVolume`, they would include the master and be scaled by it twice.
    musicVolume = music->Volume();
    ambientMusicVolume = ambientMusic->Volume();
    ambientSfxVolume = ambientSfx->Volume();
    menuAmbientSxVolume = menuAmbientSfx->Volume();
    droneVolume = drone->Volume();
    FollowGame();
}

void Sounds::FollowGame() {
    UIManager::OnMenuChange.Add(this, &Sounds::OnMenuChange);
    Game::OnLevelStateEvent.Add(this, [this](Game::LevelState state, const engine::Ref<Level>&) {
        const Game& game = *Game::Instance();
        if (state == Game::LevelState::Loaded)
            InitLevelSounds(game.levelId, game.GetLevelSettingById(game.levelId).get());
        if (state == Game::LevelState::Completed) StopGameSounds();
    });
    Puzzles::OnPuzzleEvent.Add(this, [this](Puzzles::PuzzleEvent event, Puzzle& puzzle) {
        if (event == Puzzles::PuzzleEvent::Create && puzzle.sceneSettings) InitPuzzleSounds(*puzzle.sceneSettings);
    });
    Transition::OnTransition.Add(this, &Sounds::OnTransition);
    Game::OnAdStarted.Add(this, &Sounds::OnAdStarted);
}

void Sounds::PlaySound(std::string_view id, float volume, float delay, float pitch, bool loop, int voices,
                       std::string_view variation) {
    // An empty id is how a `Sound` of "none" arrives here.
    if (id.empty()) return;
    engine::SoundGroup* group = The<Audio>().FindGroup(id);
    // `voices` and `loop` count only when the group is made here; one that exists keeps its own.
    if (!group) group = &CreateDynamicSoundGroup(std::string(id), voices, loop);
    // The master goes in at the moment of playing: 0.5 with a volume of 0.8 gives 0.4.
    // `SetSfxVolume` does not reach groups, so a later change is heard from the next play on.
    group->Play({sfxMasterVolume * volume, pitch, delay}, variation);
}

void Sounds::PlaySound(const Sound& sound, int variation) {
    // Variation 0 passes no name, and the others are numbered from 2: variation 1 of "unlock" is
    // "unlock2".
    const std::string name = variation != 0 ? sound.soundId + std::to_string(variation + 1) : "";
    PlaySound(sound.soundId, sound.volume, sound.delay, sound.pitch, sound.loop, sound.voices, name);
}

engine::SoundGroup& Sounds::CreateDynamicSoundGroup(const std::string& id, int voices, bool looped) {
    // The bus is settled by the menu open at first use and stays until the group is removed, even
    // if the sound is played again from another menu.
    engine::SoundGroup::Settings settings{
        .bus = currentMenu == PUZZLE ? puzzleBus : ingameBus, .voices = voices, .loop = looped};
    // A missing clip is logged once, and must not cut short the move that it was to go with.
    engine::Guarded(this, [&] { settings.variations = {LoadClip(Sound::sfxFolder, id)}; });
    // Listed and added even if the clip failed to load, so the next call finds the group and does
    // not try the file again.
    dynamicSounds.push_back(id);
    return The<Audio>().AddGroup(id, std::move(settings));
}

// Like fading, pausing and resuming below, does nothing for an id that has no group yet.
void Sounds::StopSound(std::string_view id) {
    if (auto* group = The<Audio>().FindGroup(id)) group->Stop();
}

void Sounds::FadeSound(std::string_view id, float volume, float time) {
    if (auto* group = The<Audio>().FindGroup(id)) group->FadeTo(volume, time);
}

bool Sounds::IsPlaying(std::string_view id) const {
    const auto* group = The<Audio>().FindGroup(id);
    return group && group->IsPlaying();
}

void Sounds::PauseSound(std::string_view id) {
    if (auto* group = The<Audio>().FindGroup(id)) group->SetPaused(true);
}

void Sounds::ResumeSound(std::string_view id) {
    if (auto* group = The<Audio>().FindGroup(id)) group->SetPaused(false);
}

void Sounds::UnloadDynamicSounds() {
    // Only groups made on the fly go; those from `groups` stay for the whole run of this
    // component.
    for (const std::string& id : dynamicSounds) The<Audio>().RemoveGroup(id);
    dynamicSounds.clear();
}

void Sounds::SetVolume(float value) {
    The<Audio>().SetMasterVolume(value);
}

void Sounds::SetSfxVolume(float value) {
    sfxMasterVolume = value;
    // With a base of 0.5, a master of 0.4 gives 0.2. The stored base is left alone, so repeated
    // changes do not add up.
    drone->SetVolume(value * droneVolume);
    ambientSfx->SetVolume(value * ambientSfxVolume);
    menuAmbientSfx->SetVolume(value * menuAmbientSxVolume);
}

void Sounds::SetMusicVolume(float value) {
    musicMasterVolume = value;
    music->SetVolume(value * musicVolume);
    ambientMusic->SetVolume(value * ambientMusicVolume);
}

void Sounds::InitLevelSounds(int levelId, const SceneSetting* setting) {
    if (!setting) return engine::log::Info("No Level Settings found for level {}", levelId);
    levelAmbience = Ambience::Of(*setting);
}

void Sounds::InitPuzzleSounds(const SceneSetting& setting) {
    puzzleAmbience = Ambience::Of(setting);
}

void Sounds::InitBonusGameSounds(const SceneSetting* settings) {
    // Shares the puzzle's slot because `OnMenuChange` starts both through `StartPuzzleSounds`.
    // Without settings the slot is emptied, so an earlier puzzle's ambience is not heard in the
    // bonus game.
    puzzleAmbience = settings ? Ambience::Of(*settings) : Ambience();
}

void Sounds::StartLevelSounds() {
    StartAmbience(levelAmbience);
}

void Sounds::StartPuzzleSounds() {
    StartAmbience(puzzleAmbience);
}

void Sounds::StartAmbience(const Ambience& ambience) {
    ambientSfx->Start(ambience.sfx);
    drone->Start(ambience.drones);
    ambientMusic->Start(ambience.music);
    // `StopGameSounds` has faded these players out, so each is brought back up to its base times
    // its master.
    drone->FadeTo(sfxMasterVolume * droneVolume, fadeTime);
    ambientSfx->FadeTo(sfxMasterVolume * ambientSfxVolume, fadeTime);
    ambientMusic->FadeTo(musicMasterVolume * ambientMusicVolume, fadeTime);
}

void Sounds::StopGameSounds() {
    for (const auto& player : {ambientMusic, drone, ambientSfx}) player->FadeOut(fadeTime);
}

void Sounds::StartMainMusic() {
    // Music already playing carries on from its present volume and place; only a fresh start
    // begins in silence.
    if (!music->IsPlaying()) {
        music->SetVolume(0);
        music->Play();
    }
    // With a master of 1 and a base of 0.5, the music settles at 0.2 in CHARACTER and CRAFT and at
    // 0.5 in other menus. Moving between them just fades from one to the other.
    const float share = IsAmong(currentMenu, {CHARACTER, CRAFT}) ? quietMusicShare : 1;
    music->FadeTo(musicMasterVolume * musicVolume * share, mainMenuMusicFadeTime);
}

void Sounds::StopMainMusic() {
    music->FadeOut(fadeTime);
}

void Sounds::StartMenuAmbientSfx(int index) {
    menuAmbientSfx->Start(menusAmbientSfxPlaylists[index]);
    menuAmbientSfx->FadeTo(sfxMasterVolume * menuAmbientSxVolume, mainMenuAmbientFadeTime);
}

void Sounds::OnMenuChange(UIMenuType menu, UIMenuType /*oldMenu*/) {
    // Set before anything else, since `StartMainMusic` reads it for its share and new sound groups
    // read it for their bus.
    currentMenu = menu;
    // Starts still waiting belong to the menu just left. Without this, leaving LEVEL within the
    // delay would bring its ambience into the next menu.
    for (const char* call : {"StartLevelSounds", "StartPuzzleSounds", "StartMainMusic"}) CancelCall(call);

    if (IsAmong(menu, {NONE, LEVEL, PUZZLE, BONUS_GAME, CINEMATIC})) {
        StopMainMusic();
    } else if (menu == LEVEL_COMPLETE) {
        // Nothing is stopped or started for the main music until the delay of 3.25 seconds is
        // over.
        CallLater("StartMainMusic", levelCompleteMusicDelay, [this] { StartMainMusic(); });
    } else {
        StartMainMusic();
    }

    // Runs on every change, so going from LEVEL to PUZZLE fades the level's ambience out before
    // the puzzle's is started by the delayed call.
    StopGameSounds();
    if (menu == LEVEL) {
        CallLater("StartLevelSounds", sceneSoundsDelay, [this] { StartLevelSounds(); });
    } else if (IsAmong(menu, {PUZZLE, BONUS_GAME})) {
        CallLater("StartPuzzleSounds", sceneSoundsDelay, [this] { StartPuzzleSounds(); });
    }

    // At most one of the two buses is heard, and in menus such as MAIN_MENU neither is, which
    // silences effects still playing on them.
    FadeBus(ingameBus, IsAmong(menu, {LEVEL, CRAFT, BONUS_GAME, CINEMATIC}));
    FadeBus(puzzleBus, menu == PUZZLE);

    if (IsAmong(menu, {MAIN_MENU, CHARACTER, CRAFT, SHOP_ROOM, QUESTS_ROOM, ARCADE})) {
        StartMenuAmbientSfx(menu == ARCADE ? arcadeAmbience : hubAmbience);
    } else {
        menuAmbientSfx->FadeOut(mainMenuAmbientFadeTime);
    }
}

void Sounds::OnTransition(Transition::TransitionState state, Transition::TransitionType type) {
    using enum Transition::TransitionType;
    // Fades the music as the transition starts, without waiting for the menu to change.
    if (state == Transition::TransitionState::StartTransition && (type == LoadScene || type == Interstitial)) {
        StopMainMusic();
    }
}

void Sounds::OnAdStarted(bool started) {
    // Mutes the output as a whole, so the players' volumes and fades need no restoring after the
    // ad. The output is reset only once the ad has ended.
    The<Audio>().SetMuted(started);
    if (!started) The<Audio>().ResetOutput();
}

}  // namespace orvex
