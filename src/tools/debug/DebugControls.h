#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace orvex {

class Artefact;
class Item;
class Level;

/// What the developer's panel works on: the speed of fast forward, and the level and artefact in play. Only the
/// development start-up path adds it, to the `Game` object, where it stays for the run; it then hears of each level
/// that has loaded and each artefact that has been set up on the craft table.
class DebugControls : public engine::Component {
public:
    static void Describe(engine::Class<DebugControls>& c);

    /// The scale of game time while fast forward is on.
    float skipSpeed = 10;
    /// Every item under the artefact, hidden ones too, in the order of its tree.
    std::vector<engine::Ref<Item>> artefactItems;
    /// These are empty once their scenes are gone.
    engine::Ref<Level> level;
    engine::Ref<Artefact> artefact;

    void SetLevel(engine::Ref<Level> loaded);
    void SetArtefact(Artefact& initialised);
    static void SetGameSpeed(float speed);

protected:
    void Created() override;
};

}  // namespace orvex
