#include "driver/Sheet.h"

#include <iostream>
#include <set>
#include <sstream>

#include "core/level/Cutscene.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "driver/Script.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/text/Font.h"
#include "engine/text/Unicode.h"
#include "support/Folders.h"
#include "ui/dialogue/Dialogue.h"

namespace driver {
namespace {

using namespace engine;

constexpr int columns = 4;
constexpr int mostPanelWidth = 960;
constexpr int gap = 12;
constexpr int labelHeight = 40;
/// Pixels to an em of the labels' letters.
constexpr float letterSize = 26;
constexpr Pixel paper{30, 30, 34, 255};
constexpr Pixel ink{240, 236, 224, 255};
/// Game seconds that a camera may take to come to rest before it is pictured all the same, as one that sways would.
constexpr float mostSettleSeconds = 8;
constexpr int stillFrames = 5;
/// Long enough for the room to be uncovered and its opening dialogue to begin.
constexpr float openingSeconds = 3;

struct Panel {
    std::string label;
    Bitmap picture;
};

/// Rows counted from the top, as a page is read.
Pixel& FromTop(Bitmap& bitmap, int x, int y) {
    return bitmap.At(x, bitmap.size.y - 1 - y);
}

void Play(Session& session, const std::string& lines) {
    std::istringstream script(lines);
    RunScript(session, script, "sheet");
}

}  // namespace

orvex::Level& OpenLevel() {
    orvex::Level* level = FindFirst<orvex::Level>();
    if (!level || !level->gameCamera || !level->gameCamera->mainCamera) throw Failure("no room is open");
    return *level;
}

void Settle(Session& session) {
    const Object& camera = OpenLevel().gameCamera->mainCamera->GetObject();
    for (int frames = session.Frames(mostSettleSeconds), still = 0; frames > 0 && still < stillFrames; --frames) {
        const Vec3 position = camera.Position();
        const Vec3 forward = camera.Forward();
        session.Step();
        const bool moved =
            glm::distance(position, camera.Position()) > 1e-4f || glm::distance(forward, camera.Forward()) > 1e-5f;
        still = moved ? 0 : still + 1;
    }
}

namespace {

/// From now on, pictures each cutscene of the room as it ends, in the last frame that shows it, once.
void PictureCutscenes(Session& session, std::vector<Panel>& panels, const std::string& how) {
    session.Watch([&session, &panels, how, hooked = Ref<orvex::Level>()]() mutable {
        if (hooked || !(hooked = FindFirst<orvex::Level>())) return;
        for (const Ref<orvex::Cutscene>& cutscene : hooked->cutscenes) {
            const std::string label = fmt::format("{}: last frame, {}", cutscene->GetObject().name, how);
            cutscene->OnCutsceneEnd.Add(cutscene.Get(), [&session, &panels, label] {
                // The camera has not yet left: it moves after the frame's updates.
                if (std::ranges::none_of(panels, [&](const Panel& panel) { return panel.label == label; }))
                    panels.push_back({label, session.Picture()});
            });
        }
    });
}

/// The room's cutscenes, as its walkthrough plays them, if it has one. A walkthrough that stops short leaves the rest
/// to be pictured by themselves.
std::vector<Panel> WalkedCutscenes(const Options& options, const std::string& level) {
    const std::filesystem::path walk = support::TestsPath(fmt::format("walkthroughs/rooms/{}.walk", level));
    std::vector<Panel> panels;
    if (!std::filesystem::exists(walk)) return panels;
    Session session(options);
    PictureCutscenes(session, panels, "in the walk");
    try {
        RunScriptFile(session, walk);
    } catch (const Failure& failure) {
        std::cerr << fmt::format("The walkthrough stopped short, so some cutscenes are played by themselves: {}\n",
                                 failure.what());
    }
    session.Watch({});
    return panels;
}

/// The room from its corners and in its views as the player first finds them; then each cutscene that is not yet among
/// `cutscenes`, played by itself.
std::vector<Panel> PictureRoom(Session& session, const std::string& name, std::vector<Panel>& cutscenes) {
    std::vector<Panel> panels;
    Play(session, fmt::format("launch {}\nwait {}\n", name, openingSeconds));
    const Ref<orvex::Dialogue> dialogue = orvex::Dialogue::Instance();
    if (dialogue && dialogue->isInDialogue) Play(session, "talk\n");

    orvex::Level& level = OpenLevel();
    orvex::GameCamera& camera = *level.gameCamera;
    for (int corner = 0; corner < std::ssize(orvex::GameCamera::snapAngles); ++corner) {
        // Turned to the corner at once, and snapped there as the end of a swipe does.
        camera.AddAngle(DeltaAngle(camera.GetAngle(), orvex::GameCamera::snapAngles[corner]));
        camera.Snap();
        Settle(session);
        if (camera.snapPosition != corner) throw Failure(fmt::format("the camera did not turn to corner {}", corner));
        panels.push_back({fmt::format("corner {}", corner), session.Picture()});
    }
    for (const Ref<orvex::View>& view : level.views) {
        // One that opens later is pictured all the same, in the room as it starts.
        const bool enabled = std::exchange(view->isEnabled, true);
        level.OpenView(view, 1);
        Settle(session);
        panels.push_back(
            {fmt::format("{}{}", view->GetObject().name, enabled ? "" : " (shut at first)"), session.Picture()});
        view->isEnabled = enabled;
    }
    level.OpenMainCamera(orvex::GameCamera::closestSnap);
    Settle(session);

    PictureCutscenes(session, cutscenes, "played alone");
    session.Step();
    for (const Ref<orvex::Cutscene>& cutscene : level.cutscenes) {
        const std::string& name = cutscene->GetObject().name;
        if (std::ranges::any_of(cutscenes, [&](const Panel& panel) { return panel.label.starts_with(name + ":"); }))
            continue;
        const bool enabled = std::exchange(cutscene->isEnabled, true);
        level.StartCutscene(cutscene, 0);
        session.Await([&] { return level.currentCutscene ? Objection("the cutscene goes on") : Objection(); });
        cutscene->isEnabled = enabled;
        Settle(session);
    }
    session.Watch({});
    return panels;
}

/// Writes a line of the game's bold letters into a strip of the label's height whose top left corner is `at`, cut off
/// at that width.
void Inscribe(Bitmap& page, Int2 at, int width, std::string_view text) {
    constexpr int subRows = 4;
    const Asset<Font> font = The<Assets>().Load<Font>("Bold");
    std::vector<std::pair<Vec2, Vec2>> edges;
    Vec2 pen{at.x, at.y + (labelHeight + 0.7f * letterSize) / 2};
    for (const Font::Glyph& glyph : font->Shape(DecodeUtf8(text))) {
        const Vec2 origin = pen + Vec2(glyph.offset.x, -glyph.offset.y) * letterSize;
        for (const Contour& contour : font->Outline(glyph.id)) {
            for (std::size_t i = 0; i < contour.size(); ++i) {
                const Vec2 from = contour[i];
                const Vec2 to = contour[(i + 1) % contour.size()];
                edges.emplace_back(origin + Vec2(from.x, -from.y) * letterSize,
                                   origin + Vec2(to.x, -to.y) * letterSize);
            }
        }
        pen.x += glyph.advance * letterSize;
    }

    // Each row is cut by a few lines; the spans between crossings with a turn about them are inked, edges in part.
    const int end = std::min(page.size.x, at.x + width);
    std::vector<float> coverage(page.size.x);
    for (int y = at.y; y < std::min(at.y + labelHeight, page.size.y); ++y) {
        std::ranges::fill(coverage, 0.f);
        for (int sub = 0; sub < subRows; ++sub) {
            const float line = y + (sub + 0.5f) / subRows;
            std::vector<std::pair<float, int>> crossings;
            for (const auto& [from, to] : edges) {
                if ((from.y <= line) == (to.y <= line)) continue;
                crossings.emplace_back(from.x + (line - from.y) * (to.x - from.x) / (to.y - from.y),
                                       from.y < to.y ? 1 : -1);
            }
            std::ranges::sort(crossings);
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].second;
                if (winding == 0) continue;
                const auto [left, right] = std::pair(crossings[i].first, crossings[i + 1].first);
                for (int x = std::max(0, int(left)); x < std::min(end, int(std::ceil(right))); ++x) {
                    coverage[x] += (std::min(right, x + 1.f) - std::max(left, float(x))) / subRows;
                }
            }
        }
        for (int x = at.x; x < end; ++x) {
            Pixel& pixel = FromTop(page, x, y);
            if (coverage[x] > 0) pixel = Pixel(Lerp(Vec4(pixel), Vec4(ink), std::min(coverage[x], 1.f)) + 0.5f);
        }
    }
}

/// Puts the picture on the page at that size, each pixel the mean of those it stands for.
void Shrink(const Bitmap& picture, Bitmap& page, Int2 at, Int2 size) {
    const Vec2 step = Vec2(picture.size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Int2 low = Vec2(x, y) * step;
            const Int2 high = glm::min(glm::max(low + 1, Int2(Vec2(x + 1, y + 1) * step)), picture.size);
            Vec4 sum{0};
            for (int from = low.y; from < high.y; ++from) {
                for (int across = low.x; across < high.x; ++across) {
                    sum += Vec4(picture.At(across, picture.size.y - 1 - from));
                }
            }
            Pixel mean(sum / float((high.x - low.x) * (high.y - low.y)) + 0.5f);
            mean.a = 255;
            FromTop(page, at.x + x, at.y + y) = mean;
        }
    }
}

Bitmap Compose(const std::string& title, const std::vector<Panel>& panels) {
    const Int2 screen = panels.front().picture.size;
    const int width = std::min(screen.x, mostPanelWidth);
    const Int2 picture{width, RoundToInt(float(screen.y) * width / screen.x)};
    const Int2 cell = picture + Int2(0, labelHeight);
    const int count = std::ssize(panels);
    const Int2 grid{std::min(count, columns), (count + columns - 1) / columns};
    Bitmap page(Int2(gap, labelHeight + gap) + grid * (cell + gap), paper);
    Inscribe(page, {gap, 0}, page.size.x, title);
    for (int i = 0; i < count; ++i) {
        const Int2 corner = Int2(gap, labelHeight + gap) + Int2(i % columns, i / columns) * (cell + gap);
        Inscribe(page, corner, picture.x, panels[i].label);
        Shrink(panels[i].picture, page, corner + Int2(0, labelHeight), picture);
    }
    return page;
}

}  // namespace

void MakeSheet(const Options& options, const std::string& level, const std::filesystem::path& out) {
    std::vector<Panel> cutscenes = WalkedCutscenes(options, level);
    Session session(options);
    std::vector<Panel> panels = PictureRoom(session, level, cutscenes);
    std::ranges::move(cutscenes, std::back_inserter(panels));
    const std::string title = fmt::format("{} at {}x{}", level, options.size.x, options.size.y);
    SavePng(Compose(title, panels), out);
    std::cout << fmt::format("{}: {} pictures\n", out.string(), panels.size());
}

}  // namespace driver
