// The game as a developer starts it, `lanternfall --dev MainWorld`, in a real window on a virtual display, clicked
// with a real mouse; and the same game started as a player starts it, which has no panel to click. It reads the
// answers off the screen and out of the save, and leaves its pictures in the working folder.
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "core/save/SaveRecords.h"
#include "core/save/SaveTable.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Png.h"
#include "launch/Launch.h"
#include "support/Folders.h"
#include "support/VirtualDisplay.h"

extern char** environ;

namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr Int2 windowSize{1280, 720};
/// How the canvas, 2532 units wide, meets a window of that shape: across its width.
constexpr float canvasScale = windowSize.x / 2532.f;
constexpr float canvasMiddle = windowSize.y / canvasScale / 2;

/// A point of the canvas, from its left edge and from its middle upwards, in the window's pixels from its top left.
Int2 InWindow(float x, float aboveMiddle) {
    return {static_cast<int>(x * canvasScale),
            static_cast<int>(windowSize.y - (canvasMiddle + aboveMiddle) * canvasScale)};
}

// Where Templates/Tools/DebugPanel.yaml puts its controls.
const Int2 closedArrow = InWindow(48, -140);
/// Its brass face, beside the chevron.
const Int2 closedArrowFace = closedArrow - Int2(14, 0);
const Int2 fastForward = InWindow(706, -77 + 208 - 24 - 43);
const Int2 fastForwardLabel = fastForward + Int2(10, 0);
const Int2 monitorButton = fastForward + Int2(static_cast<int>(452 * canvasScale), 0);
const Int2 nextChallenge = fastForward + Int2(0, static_cast<int>(94 * canvasScale));
/// Inside the monitor's panel, beside its reading.
const Int2 meter = InWindow(2532 - 40 - 260 + 18, canvasMiddle - 275);

bool IsBrass(Pixel colour) {
    return colour.r > 170 && colour.g > 110 && colour.g < 200 && colour.b < 120;
}
bool IsTeal(Pixel colour) {
    return colour.r < 120 && colour.g > 100 && colour.b > 100;
}
bool IsCream(Pixel colour) {
    return colour.r > 200 && colour.g > 190 && colour.b > 150;
}

/// The virtual screen as a picture, read from the file that Xvfb keeps of it: a header of big-endian words, the window
/// name, a colour map, then rows of 32-bit pixels from the top.
Bitmap ReadScreen(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto word = [&](int index) {
        const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + index * 4;
        return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
    };
    const std::uint32_t headerSize = word(0), width = word(4), height = word(5), bitsPerPixel = word(11),
                        bytesPerLine = word(12), colours = word(19);
    if (bitsPerPixel != 32) throw std::runtime_error(fmt::format("the screen has {} bits a pixel", bitsPerPixel));
    const std::size_t start = headerSize + colours * 12;
    Bitmap screen(Int2(width, height));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + start + y * bytesPerLine + x * 4;
            screen.At(x, height - 1 - y) = Pixel(p[2], p[1], p[0], 255);
        }
    }
    return screen;
}

/// The game in a process of its own, ended as the closing of its window ends it.
class Game {
public:
    Game(const std::vector<std::string>& arguments) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&process, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("the game did not start");
        }
    }
    ~Game() {
        kill(process, SIGTERM);
        int status = 0;
        waitpid(process, &status, 0);
    }
    bool IsRunning() const { return waitpid(process, nullptr, WNOHANG) == 0; }

private:
    pid_t process = 0;
};

class DevWindowTest : public testing::Test {
protected:
    /// Leaves a picture of the screen, while the game is still on it, when something has gone wrong by then.
    struct Witness {
        const DevWindowTest& test;
        ~Witness() {
            if (testing::Test::HasFailure()) SavePng(test.Screen(), "dev-window-failed.png");
        }
    };

    DevWindowTest() : display(screens.Path()) {
        setenv("ALSOFT_DRIVERS", "null", true);
        setenv("LP_NUM_THREADS", "2", false);
    }

    std::unique_ptr<Game> Start(std::vector<std::string> more) {
        std::vector<std::string> arguments{LANTERNFALL, "--data-dir", data.Path().string(), "--size", "1280x720"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto game = std::make_unique<Game>(arguments);
        display.Do(launch::title, "getwindowname %1");
        origin = WindowOrigin();
        return game;
    }

    Bitmap Screen() const { return ReadScreen(screens.Path() / "Xvfb_screen0"); }
    /// Where the window lies on the screen, which is up to the game.
    static Int2 WindowOrigin() {
        const std::string line =
            fmt::format("xdotool search --sync --name '{}' getwindowgeometry --shell", launch::title);
        std::FILE* answer = popen(line.c_str(), "r");
        Int2 at{-1};
        char text[64];
        while (std::fgets(text, sizeof text, answer)) {
            std::sscanf(text, "X=%d", &at.x);
            std::sscanf(text, "Y=%d", &at.y);
        }
        pclose(answer);
        if (at.x < 0 || at.y < 0) throw std::runtime_error("the window has no place on the screen");
        return at;
    }

    /// Of the window, from its top left.
    Pixel At(Int2 point) const {
        const Bitmap screen = Screen();
        return screen.At(origin.x + point.x, screen.size.y - 1 - origin.y - point.y);
    }

    void Click(Int2 point) const {
        display.Do(launch::title, fmt::format("mousemove --window %1 {} {} sleep 0.1 mousedown 1 sleep 0.1 mouseup 1",
                                              point.x, point.y));
    }

    /// Whether `holds` comes true within the time, looking every tenth of a second.
    static bool Within(std::chrono::seconds patience, const std::function<bool()>& holds) {
        for (const auto end = std::chrono::steady_clock::now() + patience; std::chrono::steady_clock::now() < end;) {
            if (holds()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return holds();
    }

    /// The id of the day's challenge in the save file; -1 while there is none, or it is being written.
    int SavedChallenge() const {
        try {
            std::ifstream in(data.Path() / "pebblewickLanternfall.dat", std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            orvex::SaveTable table(bytes);
            table.Claim("dailyChallenge", orvex::DailyChallengeData());
            const orvex::SaveValue* value = table.Find("dailyChallenge");
            return value ? std::get<orvex::DailyChallengeData>(*value).id : -1;
        } catch (const std::exception&) {
            return -1;
        }
    }

    /// Of a row of pixels, how many differ from those of the same place in another picture.
    int Changes(const Bitmap& before, const Bitmap& after, Int2 from, int width) {
        int changed = 0;
        for (int x = origin.x + from.x; x < origin.x + from.x + width; ++x) {
            const int y = before.size.y - 1 - origin.y - from.y;
            changed += before.At(x, y) != after.At(x, y);
        }
        return changed;
    }

    support::TempFolder data;
    support::TempFolder screens;
    support::VirtualDisplay display;
    Int2 origin{0};
};

TEST_F(DevWindowTest, TheDeveloperClicksThePanelAndAPlayerHasNone) {
    {
        const auto game = Start({"--dev", "MainWorld"});
        const Witness witness(*this);
        if (!Within(60s, [&] { return IsBrass(At(closedArrowFace)); })) {
            FAIL() << "no tab at the edge, where the screen is "
                   << fmt::format("{} {} {}", At(closedArrowFace).r, At(closedArrowFace).g, At(closedArrowFace).b);
        }
        ASSERT_TRUE(Within(30s, [&] { return SavedChallenge() >= 0; })) << "no challenge in the save";
        const int challenge = SavedChallenge();

        // The hub takes clicks only once the fade of the start is over, so a player may need a second try.
        const auto panelOpen = [&] { return IsTeal(At(fastForward - Int2(100, 0))); };
        ASSERT_TRUE(Within(30s, [&] {
            Click(closedArrow);
            return Within(2s, panelOpen);
        })) << "the panel did not open";
        EXPECT_FALSE(IsBrass(At(closedArrowFace)));

        const Bitmap before = Screen();
        Click(fastForward);
        EXPECT_TRUE(Within(10s, [&] { return Changes(before, Screen(), fastForwardLabel - Int2(40, 0), 120) > 10; }))
            << "the fast-forward label did not change";
        Click(fastForward);

        EXPECT_FALSE(IsCream(At(meter)));
        Click(monitorButton);
        EXPECT_TRUE(Within(10s, [&] { return IsCream(At(meter)); })) << "the frame-rate monitor did not show";

        Click(nextChallenge);
        EXPECT_TRUE(Within(10s, [&] { return SavedChallenge() != challenge && SavedChallenge() >= 0; }))
            << "the day's challenge stayed " << challenge;
        std::this_thread::sleep_for(1s);
        SavePng(Screen(), "dev-window.png");
        EXPECT_TRUE(game->IsRunning());
    }

    // The same data folder, started as a player starts: past the tutorial now, in the hub, with no tab to click.
    const int challenge = SavedChallenge();
    const auto game = Start({});
    ASSERT_TRUE(Within(60s, [&] { return !IsTeal(At({0, 0})) && At({640, 360}) != Pixel(0, 0, 0, 255); }));
    std::this_thread::sleep_for(8s);
    EXPECT_FALSE(IsBrass(At(closedArrowFace)));
    Click(closedArrow);
    std::this_thread::sleep_for(1s);
    Click(nextChallenge);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(SavedChallenge(), challenge);
    EXPECT_FALSE(IsTeal(At(fastForward - Int2(100, 0))));
    SavePng(Screen(), "player-window.png");
    EXPECT_TRUE(game->IsRunning());
}

}  // namespace
