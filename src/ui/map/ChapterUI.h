#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/map/ChapterLayout.h"

namespace engine {
class Rectangle;
class Template;
}  // namespace engine

namespace orvex {

class LevelCard;
class LinerendererUI;

/// A chapter page of the map. It places its cards at their authored positions and joins them with paths, makes room
/// round the picked card so that every card stays on the page, and glides the cards to their places.
class ChapterUI : public engine::Component {
public:
    static void Describe(engine::Class<ChapterUI>& c);

    /// For each card that the map makes on this page, in order.
    void ButtonSpawned(LevelCard& card, bool isAlternative);
    /// Once all of its cards are there.
    void Init();
    /// On every pick: the picked card for the page that shows it, null for the others.
    void CardSelected(LevelCard* card, bool instant);
    /// Where the card is going, in the page's space; zero for a card of another page.
    engine::Vec3 GetLevelPosition(const LevelCard& card) const;

    const std::vector<engine::Ref<LevelCard>>& Cards() const { return allLevelCards; }

protected:
    void Update() override;

private:
    struct Connection {
        engine::Ref<LinerendererUI> line;
        engine::Ref<LevelCard> to;
        engine::Color color;
    };

    ChapterLayout Layout();
    void SpawnConnections();
    void Connect(LevelCard& a, LevelCard& b, engine::Color color, float lineOffset, float lineWidth, float bow);
    /// A path to a card that is still locked is drawn in `lockedConnection`.
    void UpdateConnections();
    /// The authored positions for as many cards as there are. A page with fewer cards than places uses the first
    /// ones, moved together to the middle of the page. A page taller than `authoredHeight` spreads them upwards and
    /// downwards, so that a tall screen is not left empty above and below them.
    std::vector<engine::Vec2> Places() const;
    /// The places, spread to the page's present height.
    std::vector<engine::Vec2> SpreadPlaces() const;
    /// How much further apart the page's height lets the cards stand than as written.
    float Spread() const;
    /// The cards' scale: as written for the page, and larger as they spread.
    float DrawnScale() const;

    std::vector<engine::Vec2> levelPositions;
    /// The page's height that the positions were written for; 0 to take them as they are.
    float authoredHeight = 0;
    /// How large the cards are drawn on this page: a page of many shows them smaller.
    float cardScale = 1;
    /// How much each path bows, as a share of its length; one path bows up, the next down.
    float pathBow = 0;
    engine::Color lockedConnection;
    std::vector<Connection> connections;
    engine::Ref<engine::Rectangle> rect;
    engine::Asset<engine::Template> levelConnection;
    engine::Color regularConnection;
    engine::Color alternativeConnection;

    std::vector<engine::Ref<LevelCard>> regularLevelCards;
    std::vector<engine::Ref<LevelCard>> allLevelCards;
    std::vector<engine::Vec2> levelTargetPositions;
    std::vector<engine::Vec2> levelVelocities;
    float smoothing = 0.1f;
    std::vector<engine::Vec2> places;
    bool placed = false;
};

}  // namespace orvex
