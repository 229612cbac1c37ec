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
    ChapterLayout Layout();
    void SpawnConnections();
    void Connect(LevelCard& a, LevelCard& b, engine::Color color, float lineOffset, float lineWidth);
    /// The authored positions for as many cards as there are. A page with fewer cards than places uses the first
    /// ones, moved together to the middle of the page.
    std::vector<engine::Vec2> Places() const;

    std::vector<engine::Vec2> levelPositions;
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
