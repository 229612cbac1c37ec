#pragma once

#include <vector>

#include "engine/canvas/Element.h"
#include "engine/render/Drawable.h"

namespace engine {

struct Brush;

/// The root of an interface. It draws what is below its object, parents first and in sibling order, and leaves any
/// canvas further down to itself.
///
/// Unless it stands in the world, it sizes and scales its object to cover the screen, and is then at least as wide and
/// as high as `Screen::referenceSize`.
class Canvas : public Element, public Overlay, public Drawable {
public:
    static void Describe(Class<Canvas>& c);

    enum class Space {
        /// Over every camera. World positions on it are pixels of the screen.
        Overlay,
        /// In front of its camera, which draws it if it sees its layer. 3D objects can stand before and behind it.
        Camera,
        /// Wherever its object is, at the size of its rectangle.
        World,
    };

    /// The running canvases, the one on top first.
    static std::vector<Canvas*> All();

    Space space = Space::Overlay;
    /// The higher is on top.
    int order = 0;
    /// The main camera when empty. A canvas in the world needs it only to be pressed.
    Ref<Camera> camera;
    /// From the camera, in metres.
    float distance = 10;

    /// In its own units.
    Vec2 Size() const { return Area().Size(); }
    /// Null for an overlay.
    Camera* GetCamera() const;
    /// Follows the screen and the camera. It happens by itself in every frame.
    void Fit();

    /// The pixel at which a world point is drawn.
    Vec2 ToScreen(Vec3 point) const;
    /// The upright box of pixels around a rectangle on this canvas.
    Rect ToScreen(const Rectangle& rectangle) const;
    /// The point of an object's own plane that lies under a pixel, in that object's space. Nothing if it cannot be
    /// seen.
    std::optional<Vec2> FromScreen(Vec2 pixel, const Object& object) const;

    void DrawOverlay(DrawList& list) override;
    int OverlayOrder() const override { return order; }
    void AddTriangles(DrawList& list, const Camera& viewer) override;
    int SortingOrder() const override { return order; }

protected:
    void Assemble(const Value& source) override;
    void Reparented(Keep keep) override;
    void Enabled() override;
    void Disabled() override;

private:
    void PaintAll(DrawList& list, const Camera* viewer) const;
    void Paint(const Object& object, Brush brush, const Camera* viewer) const;
};

}  // namespace engine
