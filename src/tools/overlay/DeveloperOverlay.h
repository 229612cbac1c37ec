#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

struct ImGuiContext;

namespace orvex {

/// Dear ImGui over the game, for developers: it runs one frame of it in each frame of the game, in which every running
/// `OverlayWindow` draws, and it draws the result on top of everything with the engine's own renderer.
///
/// It sees fingers and the mouse before the game does. A press that lands on one of its windows, and all that finger
/// does until it lifts, is its own and never reaches the game; everything else passes by.
class DeveloperOverlay : public engine::Component, public engine::Overlay {
public:
    static void Describe(engine::Class<DeveloperOverlay>& c);

    /// The size of the base font, in the overlay's units.
    static constexpr float fontSize = 13;
    /// The overlay grows with the screen's area: this many pixels make one unit squared.
    static constexpr float pixelsPerSquareUnit = 792550;

    /// Pixels in a unit of the overlay on this screen.
    static float ScaleFor(engine::Int2 screenSize);

    DeveloperOverlay();
    ~DeveloperOverlay() override;

    /// Whether a point in pixels from the bottom left is on one of the windows that it drew last.
    bool Covers(engine::Vec2 pixel) const;

    void DrawOverlay(engine::DrawList& list) override;
    /// Over the game's interface, whatever its order.
    int OverlayOrder() const override { return 1 << 20; }

private:
    /// What a finger did, in the overlay's units from the top left.
    struct Touch {
        engine::Vec2 position{0};
        std::optional<bool> down;
    };

    void Enabled() override;
    void Disabled() override;
    void Update() override;

    bool Claim(const engine::InputEvent& event);
    engine::Vec2 ToOverlay(engine::Vec2 pixel) const;
    void ApplyTouches();
    void UpdateFonts();

    ImGuiContext* context = nullptr;
    float scale = 1;
    /// The scale that the fonts were made for.
    float fontScale = 0;
    engine::TexturePtr fonts;
    /// The atlas reads the font from here whenever it is remade.
    std::string fontData;
    std::deque<Touch> touches;
    /// The fingers whose press landed on a window.
    std::set<std::int64_t> captured;
    bool framed = false;
};

/// Turns the overlay on, as a developer's start does: from then on it is drawn, and windows such as `Autoplay`'s show.
/// Calling it again does nothing.
void StartDeveloperOverlay();

}  // namespace orvex
