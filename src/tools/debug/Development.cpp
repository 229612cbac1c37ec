/*
 * Prepares the game for a named scene, then joins the debug controls to the panel in the interface
 * and starts the overlay. If the game refuses the scene, none of the tools are added.
 */
#include "tools/debug/Development.h"

#include "core/flow/Game.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "tools/debug/DebugControls.h"
#include "tools/debug/DebugControlsUI.h"
#include "tools/overlay/DeveloperOverlay.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

bool StartDevelopment(std::string_view sceneName) {
    Game& game = *Game::Instance();
    if (!game.EditorInit(sceneName)) return false;

    auto& controls = game.GetObject().GetOrAdd<DebugControls>();
    const Ref<UIManager> ui = UIManager::Instance();
    DebugControlsUI* panel = ui && ui->debugControlsUI ? ui->debugControlsUI->Get<DebugControlsUI>() : nullptr;
    if (panel) {
        // The controls must exist by now, as the panel reads their speed and level.
        panel->SetDebug(&controls);
    } else {
        log::Warning("The interface has no debug panel");
    }
    StartDeveloperOverlay();
    return true;
}

}  // namespace orvex
