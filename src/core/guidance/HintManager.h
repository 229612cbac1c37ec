#pragma once

#include <optional>

#include "core/guidance/Hint.h"
#include "core/rules/OrvexBehaviour.h"

namespace orvex {

class Inventory;
class Level;

/// Sees a level's running hint through: brings the player to where it can be followed, highlights its item, and ends it
/// when it is done. It is on the level's object, or below.
class HintManager : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<HintManager>& c);

    /// Ends the running hint if it points at that piece: for when the piece is switched off.
    void InterruptHint(engine::Ref<BaseComponent> target);

private:
    void Created() override;
    void Destroyed() override;

    void OnHint(const Hint& hint);
    void OnHintComplete();
    void OnAction(Dispatcher& sender, ActionEventType type, const ActionData& data);
    void OnItemPickup(engine::Ref<Item> item, bool flag);
    void HighlightItem(bool flag);

    engine::Ref<Level> level;
    std::optional<Hint> activeHint;
    /// Of the latest hint to touch a piece or use an item.
    engine::Ref<BaseComponent> hintComponent;
    /// Its action fulfils the running hint.
    engine::Ref<Dispatcher> watched;
};

}  // namespace orvex
