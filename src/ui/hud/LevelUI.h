#pragma once

#include <string>

#include "core/level/LevelLocation.h"
#include "ui/framework/Menu.h"
#include "ui/framework/WindowType.h"

namespace engine {
class Canvas;
struct Finger;
}  // namespace engine

namespace orvex {

class Collector;
class CustomButton;
class HintPointer;
class Inventory;
class Level;
class LevelCharacter;
class LevelInfo;
struct Hint;

/// The HUD that every level carries: pause, help, the way back from a view, and the small robot with its bubble. It
/// suggests a hint when the player has done nothing for a while.
class LevelUI : public Menu {
public:
    static void Describe(engine::Class<LevelUI>& c);

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;
    /// Not while the level is locked.
    void GoBack() override;

    void SetLevel(engine::Ref<Level> newLevel);
    /// Shows or hides all of it. The delay is the inventory's.
    void Activate(bool flag, float delay);
    /// For the bubble. `fragmentId` is the key of its name.
    void SetFragmentData(std::string fragmentId, bool isBase, bool isCollected);

    /// The robot leaves its corner for the puzzle, and comes back.
    void ConnectToPuzzle();
    void DisconnectFromPuzzle(bool complete);

    /// The help bubble shows after the remote `helpTimer` seconds in which the player has not touched the screen. The
    /// level restarts it when it hands the player control, and stops it for dialogues and cutscenes.
    void ResetHelpTimer();
    void StopHelpTimer();

    /// Its copy has reached the robot.
    void FragmentCollected();
    void BatteryCollected();

    engine::Ref<Inventory> inventory;
    engine::Ref<Collector> collector;
    engine::Ref<LevelCharacter> character;
    engine::Ref<CustomButton> helpButton;
    engine::Ref<CustomButton> backCustomButton;

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void OnLevelLocationChanged(LevelLocation location, LevelLocation oldLocation);
    void OnWindowOpened(WindowType type, bool opened);
    void OnHint(const Hint& hint);
    void OnHintComplete();
    void OnSmallRobotShown(bool shown);
    void OnPuzzleShown(bool shown);
    void UpdateHintButton();
    void ShowHelpInfo();
    void OnFingerDown(const engine::Finger& finger);
    UIBaseEffect& BackEffect() const;

    engine::Ref<HintPointer> hintArrow;
    engine::Ref<engine::Canvas> overlayCanvas;
    engine::Ref<engine::Canvas> screenSpaceCanvas;
    engine::Ref<LevelInfo> info;

    engine::Ref<Level> level;
    /// False where there is no fragment to tell of.
    bool levelFullInfo = true;
    bool helpTimerRuns = false;
    bool hasActiveHint = false;
    bool isInPuzzle = false;
    bool backShown = false;
};

}  // namespace orvex
