/*
 * Hears of levels and artefacts through two events and keeps the latest of each, so that the panel
 * can act on them without a search. The speed setter is static and writes to the shared clock, so
 * it needs no instance.
 */
#include "tools/debug/DebugControls.h"

#include "core/flow/Game.h"
#include "core/pieces/Item.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "progression/crafting/Artefact.h"

namespace orvex {

using namespace engine;

ENGINE_CLASS(DebugControls);
void DebugControls::Describe(Class<DebugControls>& c) {
    c.Field("skipSpeed", &DebugControls::skipSpeed);
}

void DebugControls::Created() {
    Game::OnLevelStateEvent.Add(this, [this](Game::LevelState state, const Ref<Level>& loaded) {
        if (state == Game::LevelState::Loaded) SetLevel(loaded);
    });
    Artefact::OnArtefactInitialised.Add(this, &DebugControls::SetArtefact);
}

void DebugControls::SetLevel(Ref<Level> loaded) {
    level = std::move(loaded);
}

void DebugControls::SetArtefact(Artefact& initialised) {
    artefact = &initialised;
    // Emptied first, so that the list never mixes the items of two artefacts.
    artefactItems.clear();
    for (Item* item : initialised.GetObject().GetAllInTree<Item>(Hidden::Include)) artefactItems.emplace_back(item);
}

void DebugControls::SetGameSpeed(float speed) {
    The<Clock>().timeScale = speed;
}

}  // namespace orvex
