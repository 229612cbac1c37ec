#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Looks along its object's +z and draws while it is running. One that is disabled still serves as a pose, and converts
/// points. Its object's scale has no effect.
///
/// A screen point is in pixels from the bottom left, a viewport point in 0..1. The z of both is the depth: the distance
/// along the camera's forward axis, negative behind it.
class Camera : public Component {
public:
    static void Describe(Class<Camera>& c);

    /// What its picture starts from. Only a camera that shows the sky sees fog.
    enum class Clear {
        Sky,
        Color,
        /// It draws over the cameras before it, whatever their depth, and has no post-processing.
        Depth,
    };

    /// The first running camera marked `main`; null when there is none.
    static Camera* Main();
    /// The running cameras in drawing order: those with a target, then by `order`.
    static std::vector<Camera*> All();

    bool main = false;
    /// The higher is drawn later.
    int order = 0;
    LayerMask layers;
    Clear clear = Clear::Sky;
    Color background = colors::black;
    bool postProcessing = true;
    /// A texture to draw into instead of the screen: `std::make_shared<Texture>(Bitmap(size))`.
    TexturePtr target;

    /// From the bottom of the picture to the top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic picture, in metres.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;

    /// Of its target, or else of the screen.
    Int2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenRay(Vec2 pixel) const;
    /// The unit vector from a point back along its line of sight.
    Vec3 DirectionFrom(Vec3 point) const;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    /// Half the width and height, in metres, of what it sees at a depth.
    Vec2 HalfExtent(float depth) const;
};

}  // namespace engine
