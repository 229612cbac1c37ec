#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Rectangle;
}  // namespace engine

namespace orvex {

class DebugControls;
class FpsMonitor;
class LocalizedText;

/// One button of the panel and the operation of `DebugControlsUI` that it calls, by name.
struct DebugButton {
    static void Describe(engine::Class<DebugButton>& c);

    engine::Ref<engine::Button> button;
    std::string call;
};

/// The developer's panel on the game's canvas. It waits, hidden, in the interface until the development start-up path
/// hands it the controls; then an arrow at the edge of the screen opens and closes it. Its buttons speed the game up,
/// show the frame-rate monitor, move to the next daily challenge, unlock the story, complete the level in play, and put
/// another artefact on the craft table with every one of its items ready in the table's inventory.
class DebugControlsUI : public engine::Component {
public:
    static void Describe(engine::Class<DebugControlsUI>& c);

    /// How many artefacts there are to cycle through.
    static constexpr int artefactCount = 7;
    /// The arrow's anchored x while the panel is open, which puts it beside the panel's left edge.
    static constexpr float openArrowX = 356;
    /// After the game has settled at start-up.
    static constexpr float debugInitDelay = 2;

    bool fastForwardToggle = true;
    bool menuToggle = true;
    engine::Ref<LocalizedText> fastForwardText;
    engine::Ref<engine::Rectangle> arrowButton;
    engine::Ref<engine::Object> menu;
    engine::Ref<LocalizedText> artefactText;
    engine::Ref<LocalizedText> fpsMonitorText;
    engine::Ref<LocalizedText> autoQualityText;
    engine::Ref<DebugControls> controls;
    bool fpsMonitorEnabled = false;
    int currentArtefactId = 0;
    engine::Ref<FpsMonitor> fpsMonitor;
    std::vector<DebugButton> buttons;

    /// Shows the panel, with fast forward off.
    void SetDebug(engine::Ref<DebugControls> debugControls);

    // The buttons' operations

    void ToggleMenu();
    void ToggleFastForward();
    void ToggleFpsCounter();
    void NextChallenge();
    /// Records the story as played up to its last level, and opens every level of it on the map.
    void UnlockLevels();
    void CompleteLevel();
    void ToggleArtefact();
    void ResetArtefact();
    /// Only on the craft screen, with an artefact on the table.
    void CollectArtefactItems();

    void OnQualitySet(int level);
    void DebugInit();

protected:
    void Assemble(const engine::Value& source) override;
    void Started() override;

private:
    void Pressed(const std::string& call);
    void ShowMonitor();
    void ShowArtefactId();
};

}  // namespace orvex
