#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "core/services/Sound.h"
#include "ui/framework/UIMenuType.h"
#include "ui/framework/WindowType.h"

namespace engine {
class Animator;
class Camera;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class ArcadeScreen;
class CharacterBlueprint;
class RoomView;

/// The hub behind the menus: one scene of rooms, never unloaded, with a single camera that glides to the room of
/// each screen. It switches itself off while a level or the like is shown, pops a copy of the robot up beside the
/// level-complete screen and the help window, and sparks the portal while the main menu is up.
class MainWorld : public MonoSingleton<MainWorld> {
public:
    static void Describe(engine::Class<MainWorld>& c);

    /// The views, by id, as `roomViews` lists them.
    static constexpr int shopView = 0;
    static constexpr int mainMenuView = 1;
    static constexpr int arcadeView = 2;
    static constexpr int characterView = 3;
    static constexpr int questsView = 4;
    static constexpr int firstCraftView = 5;
    static constexpr int levelSelectView = 12;
    static constexpr int levelCompleteView = 13;
    static constexpr int viewCount = 14;
    static constexpr float glideSeconds = .4f;
    static constexpr float robotRiseSeconds = .6f;
    static constexpr float robotDropSeconds = .3f;

    /// The view of a screen and whether the camera glides into it; -1 for none.
    struct ViewMove {
        int id = -1;
        bool instant = true;
    };
    /// `artefactId` is the one on the craft table, -1 for none.
    static ViewMove ViewOf(UIMenuType menu, UIMenuType oldMenu, int artefactId);

    /// Nothing for -1 or the view it is at already.
    void GoToView(int id, bool instant);
    /// Position 0 beside the level-complete screen, 1 beside the help window.
    void ShowMenuCharacter(int position, bool flag, bool instant);
    void SetArcadeGame(int gameId);
    /// The coin that drops into the cabinet when a pack is redeemed.
    void PlugCoin();

    int CurrentViewId() const { return currentViewId; }
    bool IsMenuCharacterShown() const { return menuCharacterShown; }
    const std::vector<engine::Vec3>& CharacterPositions() const { return characterPositions; }

    engine::Ref<engine::Camera> mainCamera;
    std::vector<engine::Ref<RoomView>> roomViews;
    engine::Ref<CharacterBlueprint> menuCharacter;
    engine::Ref<engine::Object> menuCharacterContainer;
    std::vector<engine::Vec3> menuCharacterPositions;
    engine::Ref<ArcadeScreen> arcadeScreen;
    engine::Ref<engine::Object> coin;
    engine::Ref<engine::ParticleEffect> portalElectricity;
    /// Seconds: the first discharge after x, then one every x to y.
    engine::Vec2 portalElectricityFrequency{3, 7};
    Sound portalElectricitySound;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Destroyed() override;

    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    void OnResolutionChange();
    void OnWindowOpened(WindowType type, bool opened);
    void OnAdStarted(bool started);
    void OnQualitySet(int quality);
    void PlayElectricity();
    void PlaceAtView();
    engine::Object& Rig() const;

    std::vector<engine::Vec3> characterPositions;
    int currentViewId = 0;
    bool playElectricity = false;
    bool isActive = false;
    bool menuCharacterShown = false;
    float characterHiddenHeight = -5;
};

}  // namespace orvex
