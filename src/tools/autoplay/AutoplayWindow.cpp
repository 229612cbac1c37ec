// The driver's window in the developer overlay: its switches and options, and why it stopped.

#include <cmath>

#include <fmt/core.h>
#include <imgui.h>

#include "core/flow/Game.h"
#include "core/settings/GameSettings.h"
#include "engine/input/Screen.h"
#include "engine/scene/Clock.h"
#include "tools/autoplay/Autoplay.h"
#include "tools/overlay/DeveloperOverlay.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float panelWidth = 224;
constexpr float expandedHeight = 184;
constexpr float foldedHeight = 24;
/// From the right edge of the screen to the panel's left.
constexpr float panelInset = 232;
constexpr float panelTop = 8;
constexpr float reasonHeight = 64;
constexpr int mostLoops = 5;
constexpr int mostHintsRatio = 10;
constexpr float slowest = 1;
constexpr float fastest = 15;
constexpr ImGuiWindowFlags boxFlags =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;

/// A titled box at a place in the overlay's units; the controls in it are placed by the same units.
class Box {
public:
    Box(const char* title, Vec2 corner, Vec2 size) {
        ImGui::SetNextWindowPos(ImVec2(corner.x, corner.y));
        ImGui::SetNextWindowSize(ImVec2(size.x, size.y));
        ImGui::Begin(title, nullptr, boxFlags);
        const float titleWidth = ImGui::CalcTextSize(title).x;
        At(corner.x + (size.x - titleWidth) / 2, corner.y + 2);
        ImGui::TextUnformatted(title);
    }
    ~Box() { ImGui::End(); }
    Box(const Box&) = delete;

    /// The next control's top left.
    static void At(float left, float top) { ImGui::SetCursorScreenPos(ImVec2(left, top)); }
};

/// Small frames, so that each control keeps within its row, and windows without margins, for as long as it lives.
class CompactStyle {
public:
    CompactStyle() {
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(4, 1));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    }
    ~CompactStyle() { ImGui::PopStyleVar(2); }
    CompactStyle(const CompactStyle&) = delete;
};

bool Toggle(const char* label, bool& value, float left, float top) {
    Box::At(left, top);
    return ImGui::Checkbox(label, &value);
}

/// The whole part of the slider's value.
void WholeSlider(const char* id, int& value, int least, int most, float left, float top, float width) {
    Box::At(left, top);
    ImGui::SetNextItemWidth(width);
    float position = static_cast<float>(value);
    if (ImGui::SliderFloat(id, &position, static_cast<float>(least), static_cast<float>(most), "")) {
        value = std::clamp(static_cast<int>(position), least, most);
    }
}

}  // namespace

void Autoplay::DrawWindow() {
    const Ref<Game> game = Game::Instance();
    if (!game || !game->gameSettings || !game->gameSettings->displayAutoplayWindow) return;

    const float scale = DeveloperOverlay::ScaleFor(The<Screen>().size);
    const float x = static_cast<float>(The<Screen>().size.x) / scale - panelInset;
    const float height = isExpanded ? expandedHeight : foldedHeight;
    const CompactStyle style;
    {
        const Box panel("Autoplay", {x, panelTop}, {panelWidth, height});
        Toggle(isEnabled ? " On###enabled" : " Off###enabled", isEnabled, x + 8, 10);
        Toggle("##expanded", isExpanded, x + 198, 10);
        if (isExpanded) {
            Toggle(" Persist", persistBetweenLevels, x + 8, 32);
            ImGui::BeginDisabled(!persistBetweenLevels);
            Toggle(" By chapter", incrementLevelsByChapter, x + 120, 32);
            ImGui::EndDisabled();

            const std::string loopLabel = fmt::format(" Loop level ({0})", loopLevelCount) + "###loop";
            Toggle(loopLabel.c_str(), loopLevel, x + 8, 56);
            ImGui::BeginDisabled(!loopLevel);
            WholeSlider("##loops", loopLevelCount, 1, mostLoops, x + 120, 61, 88);
            ImGui::EndDisabled();

            if (Toggle(" Use hints", useHints, x + 8, 80) && isEnabled) Enable();
            ImGui::BeginDisabled(!useHints);
            Toggle(" Random hints", randomHints, x + 120, 80);
            WholeSlider("##ratio", useHintsRatio, 0, mostHintsRatio, x + 8, 109, 164);
            ImGui::EndDisabled();
            Box::At(x + 184, 104);
            ImGui::TextUnformatted(fmt::format("{}%", useHintsRatio * 10).c_str());

            Toggle(" Log to console", logToConsole, x + 8, 128);
            Box::At(x + 8, 152);
            ImGui::TextUnformatted(fmt::format("Time scale: {0}", timeScale).c_str());
            // Within the box, which ends where this row would.
            Box::At(x + 8, 174);
            ImGui::SetNextItemWidth(164);
            if (float value = timeScale; ImGui::SliderFloat("##timeScale", &value, slowest, fastest, "")) {
                // Halves go to the even number.
                timeScale = std::nearbyint(value);
            }
        }
    }

    Clock& clock = The<Clock>();
    if (isEnabled) {
        if (clock.timeScale != timeScale) clock.timeScale = timeScale;
        if (!IsRunning()) Enable();
    } else if (IsRunning()) {
        Disable();
    }

    if (!disabledReason.empty()) {
        const Box box("Autoplay was disabled", {x, height + 16}, {panelWidth, reasonHeight});
        Box::At(x + 16, height + 40);
        // The wrap is counted from the box's left.
        ImGui::PushTextWrapPos(16 + 192);
        ImGui::TextUnformatted(("Reason: " + disabledReason).c_str());
        ImGui::PopTextWrapPos();
        if (bool dismiss = false; Toggle("##dismiss", dismiss, x + 198, height + 18)) disabledReason.clear();
    }
}

}  // namespace orvex
