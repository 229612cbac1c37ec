#pragma once

#include "ui/framework/Window.h"

namespace orvex {

/// Windows with one button that leads to another part of the game.

/// Suggests an alternative level; Play takes the player to the chapter map, which picks it.
class AlternativeLevelPromoWindow : public Window {
public:
    static void Describe(engine::Class<AlternativeLevelPromoWindow>& c);

    static constexpr std::string_view playButton = "Play";

protected:
    void HandleButton(std::string_view buttonName) override;
};

/// Suggests the arcade; Play goes straight there.
class ArcadePromoWindow : public Window {
public:
    static void Describe(engine::Class<ArcadePromoWindow>& c);

    static constexpr std::string_view playButton = "Play";

protected:
    void HandleButton(std::string_view buttonName) override;
};

/// A boss waits behind a lantern that isn't finished; Craft leads to the craft table.
class MissingArtefactWindow : public Window {
public:
    static void Describe(engine::Class<MissingArtefactWindow>& c);

    static constexpr std::string_view craftButton = "Craft";

protected:
    void HandleButton(std::string_view buttonName) override;
};

}  // namespace orvex
