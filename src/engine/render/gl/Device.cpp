/*
 * Draws a view in fixed steps: its shadow map, the clearing of its areas, its draws with the
 * backdrop among them and, where effects or smoothing are wanted, the delivery from a stage of its
 * own to the window or texture. Shadow maps and stages are found by key and kept from one frame to
 * the next, so `EndFrame` has to follow the last draw of each frame. It also starts the count of
 * draw calls anew.
 */
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/ListPass.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ShadowMap.h"

namespace engine::gl {
namespace {

/// Triangles of a mesh that are handed to the rasteriser at once; see `DrawSurface`.
constexpr std::size_t meshPiece = 12000;

/// Keeps things for as long as every frame asks for them.
template <class Key, class Thing>
class FrameCache {
public:
    template <class... Args>
    Thing& Get(const Key& key, Args... args) {
        // The node itself changes maps, so the thing is neither copied nor moved. `args` matter
        // only when the key is new to both maps, so whatever they say has to be part of the key as
        // well.
        if (auto kept = lastFrame.extract(key)) thisFrame.insert(std::move(kept));
        return thisFrame.try_emplace(key, args...).first->second;
    }

    void EndFrame() { lastFrame = std::exchange(thisFrame, {}); }

private:
    std::map<Key, Thing> thisFrame;
    std::map<Key, Thing> lastFrame;
};

AntiAliasing ChooseAntiAliasing(const View& view, const Detail& detail) {
    if (view.StartsAfresh()) return view.draws.empty() ? AntiAliasing::None : detail.antiAliasing;
    // A camera that draws over another shows the interface, which is smooth already and must not be blurred.
    const auto isMesh = [](const auto& draw) { return std::holds_alternative<MeshDraw>(draw); };
    const bool helps = detail.antiAliasing == AntiAliasing::Multisample && std::ranges::any_of(view.draws, isMesh);
    return helps ? AntiAliasing::Multisample : AntiAliasing::None;
}

void Clear(const View& view, bool isStaged) {
    const Color color = view.clearColor.value_or(colors::clear);
    // A stage still holds what was last drawn on it, so it is cleared even without a clear colour,
    // unless a backdrop will cover it. Without a stage, a view that has no clear colour keeps the
    // picture below it.
    const bool clearsColor = view.clearColor || (isStaged && !view.backdrop);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, view.Blooms() ? 0 : color.a);
    // `glClear` obeys the depth mask, which a `ListPass` leaves off.
    glDepthMask(GL_TRUE);
    // A view over others, such as a character in the interface, often covers a few corners of the screen only.
    for (const std::optional<Rect>& area : view.Areas()) {
        SetScissor(area);
        glClear(GL_DEPTH_BUFFER_BIT | (clearsColor ? GL_COLOR_BUFFER_BIT : 0));
    }
    SetScissor(std::nullopt);
}

Bitmap ReadPixels(const Destination& source) {
    Bitmap bitmap(source.size);
    source.Bind();
    glReadPixels(0, 0, source.size.x, source.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

struct Device::State {
    Resources resources;
    ListPass listPass;
    FrameCache<std::pair<std::uintptr_t, int>, ShadowMap> shadowMaps;
    FrameCache<std::tuple<int, int, AntiAliasing>, PostPass> postPasses;

    const Target* UpdateShadows(const View& view, const Detail& detail) {
        if (!view.shadows) return nullptr;
        return &shadowMaps.Get({view.id, detail.shadowMapSize}, detail.shadowMapSize).Update(resources, *view.shadows);
    }

    void DrawContents(const View& view, const Detail& detail, const Target* shadowMap, AntiAliasing antiAliasing) {
        // Pieces would cost more than they save when each is drawn at several samples a pixel.
        const std::size_t piece = antiAliasing == AntiAliasing::Multisample ? 0 : meshPiece;
        // Solid things come first, and hide most of what is behind them from the rasteriser's depth test.
        const auto solid = [](const auto& draw) {
            const auto* mesh = std::get_if<MeshDraw>(&draw);
            return mesh && mesh->surface.blending == Blending::Opaque;
        };
        const auto firstSeeThrough = std::ranges::find_if_not(view.draws, solid);
        for (auto draw = view.draws.begin(); draw != view.draws.end(); ++draw) {
            // The backdrop goes between the solid meshes, which hide part of it, and the first
            // thing that has to blend over it. This counts on `view.draws` holding its opaque
            // meshes first: solid, solid, glass paints it before the glass, and a view of solid
            // meshes alone paints it after the loop.
            if (draw == firstSeeThrough && view.backdrop) DrawBackdrop(resources, view);
            if (const auto* mesh = std::get_if<MeshDraw>(&*draw)) {
                DrawSurface(resources, *mesh, view, detail, shadowMap, piece);
            } else {
                glEnable(GL_DEPTH_TEST);
                listPass.Draw(resources, std::get<DrawList>(*draw), view.projection * view.toView,
                              view.Blooms() ? AlphaUse::Bloom : AlphaUse::Coverage);
            }
        }
        if (firstSeeThrough == view.draws.end() && view.backdrop) DrawBackdrop(resources, view);
    }
};

Device::Device() : state(std::make_unique<State>()) {
    glDisable(GL_DITHER);
    // The backdrop lies at depth 1, just what a clear leaves, and GL's default of `GL_LESS` would
    // reject it there.
    glDepthFunc(GL_LEQUAL);
}

Device::~Device() = default;

void Device::Draw(const View& view, const Detail& detail) {
    if (!view.StartsAfresh() && (view.draws.empty() || (view.reach && view.reach->empty()))) return;

    const Target* shadowMap = state->UpdateShadows(view, detail);
    const Destination destination = view.target ? state->resources.DrawInto(view.target) : Destination{0, view.size};
    const AntiAliasing antiAliasing = ChooseAntiAliasing(view, detail);
    PostPass* postPass = nullptr;
    if (view.effects || antiAliasing != AntiAliasing::None) {
        postPass = &state->postPasses.Get({view.size.x, view.size.y, antiAliasing}, view.size, antiAliasing);
    }

    (postPass ? postPass->Stage() : destination).Bind();
    Clear(view, postPass != nullptr);
    state->DrawContents(view, detail, shadowMap, antiAliasing);
    if (postPass) postPass->Deliver(state->resources, view, destination);
}

void Device::DrawOverlay(const DrawList& list, Int2 screenSize) {
    if (list.IsEmpty()) return;
    Mat4 toClip = glm::ortho<float>(0, screenSize.x, 0, screenSize.y);
    // Depth is flattened to 0, so that no z in the list can put a triangle outside the clip
    // volume.
    toClip[2].z = 0;
    Destination{0, screenSize}.Bind();
    glDisable(GL_DEPTH_TEST);
    state->listPass.Draw(state->resources, list, toClip, AlphaUse::Coverage);
}

int Device::EndFrame() {
    state->resources.Sweep();
    state->shadowMaps.EndFrame();
    state->postPasses.EndFrame();
    return std::exchange(state->resources.drawCalls, 0);
}

void Device::Finish() {
    glFinish();
}

Bitmap Device::ReadScreen(Int2 size) {
    Bitmap bitmap = ReadPixels({0, size});
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

Bitmap Device::Read(const TexturePtr& texture) {
    Bitmap bitmap = ReadPixels(state->resources.DrawInto(texture));
    for (Pixel& pixel : bitmap.pixels) {
        // Colours are stored multiplied by alpha, and are divided by it here: (64, 32, 0) at alpha
        // 128 becomes (127, 63, 0). Additive light can exceed its alpha, hence the cap at 255.
        // Alpha 0 is left alone, as it would divide by zero.
        if (pixel.a > 0) pixel = Pixel(glm::min(glm::ivec3(pixel) * 255 / int(pixel.a), 255), pixel.a);
    }
    return bitmap;
}

}  // namespace engine::gl
