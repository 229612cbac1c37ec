#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleEffect;
}

namespace orvex {

class CharacterBlueprint;
class MaterialStyle;

/// The small copy of the player's robot in the corner of the HUD. It cheers at what the player finds, and steps in
/// front of the screen to connect to a puzzle. Every move interrupts the one before it.
class LevelCharacter : public engine::Component {
public:
    static void Describe(engine::Class<LevelCharacter>& c);

    /// With false, when it has left its corner. Never with true.
    static inline engine::Event<bool> OnSmallRobotShown;
    /// With true when it has stepped up to a puzzle, and false when it has gone from there.
    static inline engine::Event<bool> OnPuzzleShown;

    /// It starts out of sight.
    void Init();

    /// Nothing when it is so already.
    void ShowSmallRobot();
    void HideSmallRobot();
    void ShowPuzzle();
    /// With a check mark on its face when `complete`.
    void HidePuzzle(bool complete);

    void BatteryCollected();
    void FragmentCollected() { React("Fragment"); }
    void PortalOpen() { React("PortalOpen"); }
    void LevelEntry() { React("LevelEntry"); }

    engine::Ref<CharacterBlueprint> robot;
    /// The seconds on which every move is based.
    float showSpeed = 0.8f;

private:
    enum class Face { Eyes, Wifi, Check };

    void React(const std::string& trigger);
    void ResetParent();
    void Place(engine::Object& anchor, engine::Vec3 position, float heading);
    void CancelMoves();
    void SetFaceState(Face face);
    void FlashIcon(engine::Ref<MaterialStyle> style);

    /// What is moved, with the robot in it.
    engine::Ref<engine::Object> characterContainer;
    /// The container's parents, in the corner and at a puzzle. They keep to their places on any shape of screen.
    engine::Ref<engine::Object> corner;
    engine::Ref<engine::Object> center;
    engine::Ref<engine::ParticleEffect> electricity;
    float normalRotation = -20;
    float puzzleRotation = 0;
    engine::Vec3 puzzleHidden{0, -3, 0};
    /// The interface's camera has no perspective, so the robot grows by this much to seem to come closer.
    float zoomedInScale = 3.2f;

    engine::Vec3 normalShown{0};
    engine::Vec3 normalHidden{0};
    engine::Vec3 centerScale{1};
    engine::Ref<engine::Object> monitor;
    engine::Ref<engine::Object> eyes;
    engine::Ref<MaterialStyle> wifiIcon;
    engine::Ref<MaterialStyle> checkIcon;
    bool smallRobotShown = false;
};

}  // namespace orvex
