#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/flow/Transition.h"
#include "core/guidance/TutorialPointer.h"
#include "core/settings/Reward.h"
#include "engine/assets/Asset.h"
#include "ui/framework/Menu.h"
#include "ui/framework/WindowType.h"

namespace engine {
class Camera;
class Canvas;
class ParticleEffect;
class Sprite;
class Texture;
}  // namespace engine

namespace orvex {

class Dialogue;
class InfoBox;
class Mission;
class MissionInfoBox;
class Puzzle;
class Windows;

/// Owns the screens, of which one is current, and the bars and notices that lie over them. It answers the back key, and
/// keeps the lock that stops every menu.
///
/// Every `Menu` below its object that names a `screen` is registered; each level brings its own. Its source is split
/// into UIManager.cpp (screens), UIManagerBack.cpp and UIManagerServices.cpp.
class UIManager : public MonoSingleton<UIManager>, public IUIParent {
public:
    static void Describe(engine::Class<UIManager>& c);

    using UIMenuType = orvex::UIMenuType;

    /// After every completed switch, with the new screen and the one before it.
    static inline engine::Event<UIMenuType, UIMenuType> OnMenuChange;
    /// Null while another level's thumbnail is on its way, or when there is none.
    static inline engine::Event<engine::Asset<engine::Texture>> OnFragmentTextureLoaded;
    /// Menus refresh their exclamation marks.
    static inline engine::Event<> OnExclamationUpdate;

    void Init();

    // Screens

    /// Behind a fade unless `instant`; either way `CurrentMenuType` changes at once. The switch to a screen that the
    /// interface lacks is logged, and completes with nothing open.
    void GotoMenu(UIMenuType menu, bool instant);
    UIMenuType CurrentMenuType() const { return currentMenuType; }
    bool HasMenu(UIMenuType type) const { return menus.contains(type) && menus.at(type); }
    /// The screen of that type, or null.
    engine::Ref<Menu> GetMenu(UIMenuType type) const { return HasMenu(type) ? menus.at(type) : nullptr; }
    UIMenuType OldMenuType() const { return oldMenuType; }
    /// The screen that is current, or else the last one that was.
    engine::Ref<Menu> CurrentMenu() const { return currentMenu; }
    /// Stops the current screen's buttons.
    void DisableMenu();
    /// The quests room, at that tab of its window: 0 the missions, 1 the daily challenge.
    void OpenQuestsMenu(int tabToOpen, bool instant);
    /// Makes the quests room the place to return to, without a switch.
    void OnChallengeLoaded();

    bool CanShowTopMenu() const;
    /// For a moment, on a screen that doesn't have it.
    void ShowTopMenu();

    // Going back

    /// The open window decides first, then the screen.
    void GoBack() override;
    /// The same, but not during a transition or while locked.
    void HandleBackButton();
    /// Closes the puzzle and returns to the screen that opened it.
    void DisconnectPuzzle(bool complete);

    // The lock

    /// Nothing when it is so already. A timed unlock is never called off, whoever holds the lock by then.
    void Lock(bool flag, bool autoUnlock = false, float delay = 0);
    bool Locked() const override { return locked; }
    /// Holds the lock while the arcade's first visit points at its arrows; after it, a ready chest in the top bar
    /// asks to be opened.
    void ArcadeTutorialStart(bool flag);

    // Services

    /// A tutorial's caption, and its hand.
    void ShowTutorialInfo(const std::string& textId, bool atBottom, engine::Vec3 startPos, engine::Vec3 endPos,
                          TutorialPointer::PointerType type);
    void ShowTutorialInfoPath(const std::string& textId, bool atBottom, const std::vector<engine::Vec3>& path);
    void HideTutorialInfo();

    /// The daily challenge has run out.
    void ShowTimeUp();
    void HideTimeUp();
    void ShowNoInternet();
    void HideNoInternet();
    /// Tells the player, once a run, that a save has failed: as soon as no window, fade or lock is in the way.
    void ShowSaveFailed();
    void UpdateExclamations() { OnExclamationUpdate.Raise(); }

    /// The mission box, over any screen, after a mission's step.
    void ShowMissionProgress(Mission& mission, bool autoHide);

    /// Opens the next promotion of the rotation, if one is due.
    void ShowGamePromo();
    /// The position in `order` that follows `last` in the rotation, which runs backwards; -1 when none can be shown.
    static int NextPromo(const std::vector<int>& order, int last, bool alternativeAllowed);

    /// Sends a handful flying to its counter, from a world position on the canvas, and locks for that long.
    void ShowCurrencyCollect(engine::Vec3 startPosition, CurrencyType currencyType);
    /// The icon of a currency; null for any other reward.
    engine::Asset<engine::Sprite> GetRewardTexture(const Reward& reward) const;
    /// The amount line and the name line.
    static std::array<std::string, 2> GetRewardTexts(const Reward& reward);
    /// Answers through `OnFragmentTextureLoaded`. Nothing for an empty id.
    void LoadFragmentTexture(const std::string& id);

    void ChildOpened(Menu&) override {}
    void ChildClosed(Menu&) override {}

    /// An overlay, so its world positions are pixels.
    engine::Ref<engine::Canvas> canvas;
    /// Draws the 3D objects of the interface, over the game and under every overlay.
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<Windows> windows;
    engine::Ref<Dialogue> dialogue;
    engine::Ref<InfoBox> infoBox;
    engine::Ref<TutorialPointer> tutorialPointer;
    engine::Ref<MissionInfoBox> missionBox;
    /// The developer's panel, hidden until the development start-up path shows it.
    engine::Ref<engine::Object> debugControlsUI;

protected:
    void Assemble(const engine::Value& source) override;
    void Update() override;

private:
    void SetMenuType(UIMenuType newMenu);
    void MenuLoaded();
    void HandleAdditiveMenus();
    void AutoHideTopMenu();
    /// The window that a room of the hub consists of; `NONE` on any other screen.
    WindowType RoomWindow() const;
    void OnTransition(Transition::TransitionState state, Transition::TransitionType type);
    void OnWindowOpened(WindowType type, bool opened);
    void OnLevelLoaded();
    void OnPuzzleComplete(const Puzzle& puzzle);
    void LeaveScreen();
    void LeaveChapterMap();

    engine::Ref<Menu> navigationMenu;
    engine::Ref<Menu> topMenu;
    engine::Ref<UIBaseEffect> challengeTimeUpBox;
    engine::Ref<UIBaseEffect> noInternet;
    engine::Ref<engine::ParticleEffect> batteryParticles;
    engine::Ref<engine::ParticleEffect> tokenParticles;
    engine::Asset<engine::Sprite> batteryTexture;
    engine::Asset<engine::Sprite> arcadeTokenTexture;
    std::map<UIMenuType, engine::Ref<Menu>> menus;

    UIMenuType currentMenuType = UIMenuType::NONE;
    UIMenuType oldMenuType = UIMenuType::NONE;
    engine::Ref<Menu> currentMenu;
    /// Among their siblings, as authored.
    int topMenuIndex = 0;
    int windowsIndex = 0;
    bool locked = false;
    bool saveFailedDue = false;
    bool saveFailedShown = false;
    std::string currentFragmentTextureId;
    engine::Asset<engine::Texture> fragmentTexture;
};

}  // namespace orvex
