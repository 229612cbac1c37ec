#pragma once

#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class Rectangle;
}

namespace orvex {

class CustomButton;
enum class LevelLocation;
class Mission;
class MissionItem;
class UIBaseEffect;

/// Marks a banner along the top of a screen, such as a tutorial's or the level-complete ribbon: while it is in sight,
/// the mission box drops in below it rather than over it.
class TopBanner : public engine::Component {
public:
    static void Describe(engine::Class<TopBanner>& c);
};

/// The small box that drops in over any screen when a mission takes a step. A mission that has just completed can be
/// claimed in it; otherwise it leads to the quests window. It hides itself a few seconds later. It never lies over a
/// room's cutscene or close-up: it waits for the player to have the orbit back, and steps aside when either begins.
class MissionInfoBox : public engine::Component {
public:
    static void Describe(engine::Class<MissionInfoBox>& c);

    /// Once, by the interface.
    void Init();
    void Show(Mission& mission, bool autoHide);
    void Hide() { Activate(false); }
    void Activate(bool flag);
    /// The box leads to the quests window only for a mission still open: once one has been claimed in it, the box
    /// just waits to leave.
    void UpdateOpenMissionButton();

protected:
    void LateUpdate() override;

private:
    /// Once the room's cutscenes are over and the player is back from its close-ups.
    void ShowWhenRoomIsFree(int missionId, bool autoHide);
    void OnLocationChanged(LevelLocation location, LevelLocation old);
    void OnRoomChanged();
    void Claimed();
    void OpenMissions();
    /// Where its top may be at most, in its parent's space: below the lowest banner in sight along the screen's top.
    std::optional<float> LowestBannerBottom() const;

    engine::Ref<MissionItem> missionItem;
    /// Seconds, after the box's own delay.
    float autoHideDelay = 5;
    bool hidesItself = true;
    engine::Ref<CustomButton> button;
    engine::Ref<engine::Object> missionRewardContainer;
    engine::Ref<engine::Object> arrow;
    engine::Ref<engine::Rectangle> missionNameProgress;
    engine::Ref<engine::Rectangle> missionDescription;

    /// The mission that the box will show once the room lets it.
    struct Waiting {
        int missionId = 0;
        bool autoHide = true;
    };
    std::optional<Waiting> waiting;

    /// Every banner of the interface, found when the box shows.
    std::vector<engine::Ref<TopBanner>> banners;

    engine::Ref<UIBaseEffect> showEffect;
    float defaultTextWidth = 0;
    engine::Vec2 defaultPosition{0};
};

}  // namespace orvex
