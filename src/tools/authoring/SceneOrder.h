#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {
class Rectangle;
class Template;
}  // namespace engine

namespace orvex {

class SceneSettings;
class SceneOrderCard;
class SceneOrderSlot;

/// A board on which a designer puts the catalogue's scenes in order: each scene is a card with its thumbnail, dropped
/// into a slot of the story's row or of the alternative levels' row. It is laid out for the authoring windows; in the
/// game it does nothing at all, not even at start.
class SceneOrder : public MonoSingleton<SceneOrder> {
public:
    static void Describe(engine::Class<SceneOrder>& c);

    /// The asset label of the level thumbnails that the cards show.
    std::string levelThumbnails;
    engine::Asset<engine::Template> cardTemplate;
    engine::Asset<engine::Template> cardSlotTemplate;
    engine::Ref<engine::Rectangle> contentContainer;
    engine::Ref<engine::Rectangle> containerMask;
    engine::Ref<engine::Rectangle> slotsContainer;
    engine::Ref<engine::Rectangle> cardsContainer;
    /// The catalogue whose order the board edits.
    engine::Asset<SceneSettings> settingsAsset;
    engine::Ref<engine::Rectangle> scrollbar;
    /// Between neighbouring cards, in canvas units.
    float spacing = 10;

    // The board as the authoring window lays it out.
    engine::Vec2 cardSize{0};
    float maxPos = 0;
    float targetPos = 0;
    float maskSizePerCard = 0;
    std::vector<engine::Ref<SceneOrderSlot>> slots;
    std::vector<engine::Ref<SceneOrderSlot>> sceneSlots;
    std::vector<engine::Ref<SceneOrderSlot>> altSlots;
    std::vector<engine::Ref<SceneOrderCard>> cardOrder;
    std::vector<engine::Ref<SceneOrderCard>> cards;
    /// Each card by the name of its thumbnail.
    std::map<std::string, engine::Ref<SceneOrderCard>> thumbnailsMap;
};

/// A scene's card on the board; what it stands for is the board's to know.
class SceneOrderCard : public engine::Component {
public:
    static void Describe(engine::Class<SceneOrderCard>& c);
};

/// A place on the board that a card can be dropped into.
class SceneOrderSlot : public engine::Component {
public:
    static void Describe(engine::Class<SceneOrderSlot>& c);
};

}  // namespace orvex
