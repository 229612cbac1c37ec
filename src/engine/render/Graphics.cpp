#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewBuilder.h"
#include "engine/render/gl/Device.h"

namespace engine {
namespace {

constexpr Detail details[Graphics::qualityCount] = {
    {.perPixelLight = false, .shadowMapSize = 1536, .shadowTaps = 1, .antiAliasing = AntiAliasing::None},
    {.perPixelLight = false, .shadowMapSize = 1536, .shadowTaps = 4, .antiAliasing = AntiAliasing::EdgeBlur},
    {.perPixelLight = true, .shadowMapSize = 2048, .shadowTaps = 4, .antiAliasing = AntiAliasing::Multisample},
};

/// The meshes that each level draws. Quality 1 draws the plainest: where the light is at the vertices, the time of a
/// frame goes mostly with its triangles, and the finer meshes of quality 1 cost a third of it for edges a little
/// rounder.
constexpr int meshesAt[Graphics::qualityCount] = {0, 0, 2};

/// The finest meshes stray from the true shapes by about half as much as the next ones, and both stay under a pixel at
/// a room's usual scale on a screen whose shorter side is less than this: there the finest would only add half as many
/// triangles again.
constexpr int finestMeshesFrom = 900;

/// A camera that starts afresh hides all that was drawn on the screen before it.
std::vector<Camera*> CamerasThatShow() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Camera::All()) {
        if (!camera->target && camera->clear != Camera::Clear::Depth) {
            std::erase_if(cameras, [](const Camera* earlier) { return !earlier->target; });
        }
        cameras.push_back(camera);
    }
    return cameras;
}

}  // namespace

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::SetQuality(int level) {
    quality = std::clamp(level, 0, qualityCount - 1);
}

int Graphics::MeshQuality() const {
    const Int2 size = The<Screen>().size;
    const bool isSmall = std::min(size.x, size.y) < finestMeshesFrom;
    return quality == qualityCount - 1 && isSmall ? meshesAt[quality] - 1 : meshesAt[quality];
}

void Graphics::Draw() {
    const Int2 size = The<Screen>().size;
    const ViewBuilder builder(MeshQuality());
    const std::vector<Camera*> cameras = CamerasThatShow();

    const auto first = std::ranges::find(cameras, nullptr, &Camera::target);
    if (first == cameras.end() || (*first)->clear == Camera::Clear::Depth) {
        GetDevice().Draw({.size = size, .clearColor = colors::black}, details[quality]);
    }
    for (const Camera* camera : cameras) GetDevice().Draw(builder.Build(*camera), details[quality]);
    GetDevice().DrawOverlay(builder.BuildOverlay(), size);
    drawCalls = GetDevice().EndFrame();
}

void Graphics::Finish() {
    if (device) device->Finish();
}

Bitmap Graphics::Capture() {
    Draw();
    return GetDevice().ReadScreen(The<Screen>().size);
}

Bitmap Graphics::Capture(Camera& camera, Int2 size) {
    const TexturePtr ownTarget = std::exchange(camera.target, std::make_shared<Texture>(Bitmap(size)));
    const View view = ViewBuilder(MeshQuality()).Build(camera);
    camera.target = ownTarget;

    GetDevice().Draw(view, details[quality]);
    drawCalls = GetDevice().EndFrame();
    return GetDevice().Read(view.target);
}

gl::Device& Graphics::GetDevice() {
    if (!device) device = std::make_unique<gl::Device>();
    return *device;
}

}  // namespace engine
