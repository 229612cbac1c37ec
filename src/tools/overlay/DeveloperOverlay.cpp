#include "tools/overlay/DeveloperOverlay.h"

#include <cstring>
#include <span>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/assets/Assets.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scenes.h"
#include "tools/overlay/OverlayWindow.h"

namespace orvex {

using namespace engine;

namespace {

constexpr const char* fontAddress = "Fonts/Quicksand-Bold.ttf";
/// The first frame has no time of its own, which the overlay can't take.
constexpr float shortestDelta = 1e-4f;
/// Under this the overlay's units would be smaller than pixels, and its text unreadable.
constexpr float smallestScale = 0.5f;

/// Its colour words hold red in the lowest byte.
Pixel ToPixel(ImU32 color) {
    return Pixel(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF, color >> 24);
}

/// Keeps the overlay's context current while one of its calls runs.
class UseContext {
public:
    explicit UseContext(ImGuiContext* context) : previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~UseContext() { ImGui::SetCurrentContext(previous); }
    UseContext(const UseContext&) = delete;

private:
    ImGuiContext* previous;
};

}  // namespace

ENGINE_CLASS(DeveloperOverlay);
void DeveloperOverlay::Describe(Class<DeveloperOverlay>&) {}

float DeveloperOverlay::ScaleFor(Int2 screenSize) {
    return std::max(static_cast<float>(screenSize.x) * static_cast<float>(screenSize.y) / pixelsPerSquareUnit,
                    smallestScale);
}

DeveloperOverlay::DeveloperOverlay() : context(ImGui::CreateContext()) {
    const UseContext use(context);
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of it is kept between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_IsTouchScreen;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 4;
    // Windows are as big as their owners say, however small.
    style.WindowMinSize = ImVec2(1, 1);
}

DeveloperOverlay::~DeveloperOverlay() {
    ImGui::DestroyContext(context);
}

void DeveloperOverlay::Enabled() {
    The<Input>().claim = [this](const InputEvent& event) { return Claim(event); };
}

void DeveloperOverlay::Disabled() {
    The<Input>().claim = nullptr;
    captured.clear();
    touches.clear();
    framed = false;
}

Vec2 DeveloperOverlay::ToOverlay(Vec2 pixel) const {
    return Vec2(pixel.x, static_cast<float>(The<Screen>().size.y) - pixel.y) / scale;
}

bool DeveloperOverlay::Covers(Vec2 pixel) const {
    const UseContext use(context);
    const Vec2 point = ToOverlay(pixel);
    // Between frames these are the windows of the last one.
    for (const ImGuiWindow* window : GImGui->Windows) {
        if (window->Active && !window->Hidden && window->Rect().Contains(ImVec2(point.x, point.y))) return true;
    }
    return false;
}

bool DeveloperOverlay::Claim(const InputEvent& event) {
    using enum InputEvent::Type;
    const Vec2 point = ToOverlay(event.position);
    switch (event.type) {
        case Press:
            if (!Covers(event.position)) {
                touches.push_back({point});
                return false;
            }
            captured.insert(event.finger);
            touches.push_back({point, true});
            return true;
        case Move: touches.push_back({point}); return captured.contains(event.finger);
        case Release:
            if (!captured.erase(event.finger)) return false;
            touches.push_back({point, false});
            return true;
        default: return false;
    }
}

void DeveloperOverlay::ApplyTouches() {
    ImGuiIO& io = ImGui::GetIO();
    // A press and its release in one frame would be no click at all, so each frame takes one of them at most.
    for (bool pressedOrReleased = false; !touches.empty(); touches.pop_front()) {
        const Touch& touch = touches.front();
        if (touch.down && std::exchange(pressedOrReleased, true)) break;
        io.MousePos = ImVec2(touch.position.x, touch.position.y);
        if (touch.down) io.MouseDown[0] = *touch.down;
    }
}

void DeveloperOverlay::UpdateFonts() {
    if (fonts && fontScale == scale) return;
    fontScale = scale;
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    // Drawn at the size it is shown at, so that it is sharp on any screen.
    ImFontConfig config;
    config.SizePixels = fontSize * scale;
    if (const std::optional<AssetFile> file = The<Assets>().Find(fontAddress)) {
        if (fontData.empty()) fontData = file->Contents();
        config.FontDataOwnedByAtlas = false;
        io.Fonts->AddFontFromMemoryTTF(fontData.data(), static_cast<int>(fontData.size()), config.SizePixels, &config);
    } else {
        io.Fonts->AddFontDefault(&config);
    }
    io.FontGlobalScale = 1 / scale;

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap bitmap(Int2(width, height));
    // Row for row: the atlas's first row is where its texture coordinates start, as a bitmap's is.
    std::memcpy(bitmap.pixels.data(), pixels, bitmap.pixels.size() * sizeof(Pixel));
    fonts = std::make_shared<Texture>(std::move(bitmap));
    // It is the only texture, so its id is never read.
    io.Fonts->SetTexID(nullptr);
}

void DeveloperOverlay::Update() {
    const UseContext use(context);
    ImGuiIO& io = ImGui::GetIO();
    const Int2 screen = The<Screen>().size;
    scale = ScaleFor(screen);
    UpdateFonts();
    io.DisplaySize = ImVec2(screen.x / scale, screen.y / scale);
    io.DisplayFramebufferScale = ImVec2(scale, scale);
    io.DeltaTime = std::max(The<Clock>().RealDelta(), shortestDelta);
    ApplyTouches();

    ImGui::NewFrame();
    for (OverlayWindow* window : FindAll<OverlayWindow>()) {
        auto* component = dynamic_cast<Component*>(window);
        if (component && component->IsRunning()) Guarded(component, [&] { window->DrawWindow(); });
    }
    ImGui::Render();
    framed = true;
}

void DeveloperOverlay::DrawOverlay(DrawList& list) {
    if (!framed) return;
    const UseContext use(context);
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = static_cast<float>(The<Screen>().size.y);
    const auto toPixels = [&](ImVec2 point) {
        return Vec2(point.x - data.DisplayPos.x, height / scale - (point.y - data.DisplayPos.y)) * scale;
    };

    std::vector<DrawList::Vertex> corners;
    std::vector<std::uint32_t> triangles;
    for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) {
        corners.clear();
        for (const ImDrawVert& vertex : commands->VtxBuffer) {
            corners.push_back({.position = Vec3(toPixels(vertex.pos), 0),
                               .uv = Vec2(vertex.uv.x, vertex.uv.y),
                               .color = ToPixel(vertex.col),
                               .mode = DrawList::Mode::Image});
        }
        for (const ImDrawCmd& command : commands->CmdBuffer) {
            if (command.UserCallback || command.ElemCount == 0) continue;
            const Vec2 topLeft = toPixels({command.ClipRect.x, command.ClipRect.y});
            const Vec2 bottomRight = toPixels({command.ClipRect.z, command.ClipRect.w});
            const DrawList::Style style{.image = fonts,
                                        .clip = Rect{Vec2(topLeft.x, bottomRight.y), Vec2(bottomRight.x, topLeft.y)}};
            triangles.assign(commands->IdxBuffer.begin() + command.IdxOffset,
                             commands->IdxBuffer.begin() + command.IdxOffset + command.ElemCount);
            list.Add(style, std::span(corners).subspan(command.VtxOffset), triangles);
        }
    }
}

void StartDeveloperOverlay() {
    if (FindFirst<DeveloperOverlay>(Hidden::Include)) return;
    // In the first scene, which lasts as long as the game.
    Scene* first = The<Scenes>().Loaded().empty() ? nullptr : The<Scenes>().Loaded().front();
    Object* parent = first && !first->Roots().empty() ? first->Roots().front() : nullptr;
    Object::Create("DeveloperOverlay", parent).Add<DeveloperOverlay>();
}

}  // namespace orvex
