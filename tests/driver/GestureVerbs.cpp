#include "core/MaterialStyle.h"
#include "core/guidance/HintPointer.h"
#include "core/inventory/InventoryItem.h"
#include "core/level/GameCamera.h"
#include "core/level/Level.h"
#include "driver/Aim.h"
#include "driver/Script.h"
#include "engine/app/Application.h"
#include "engine/base/Names.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "ui/dialogue/Dialogue.h"
#include "ui/dialogue/DialogueBubble.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Windows.h"

// Every gesture is only pointer events, fed in where the window feeds a finger's.

namespace driver {
namespace {

using namespace engine;
using enum InputEvent::Type;

constexpr float tapSeconds = 0.08f;
constexpr float strokeSeconds = 0.4f;
/// A dragging finger rests at the end, so that what follows it smoothly has arrived.
constexpr float restSeconds = 0.3f;
/// As shares of the screen's height.
constexpr float swipeLength = 0.4f;
constexpr float pinchSpread = 0.15f;

struct Stroke {
    Vec2 from;
    Vec2 to;
};

Vec2 ScreenSize() {
    return The<Screen>().size;
}

/// One finger for each stroke, all at once.
void Perform(Session& session, const std::vector<Stroke>& strokes, float seconds, float rest = 0) {
    const auto feed = [&](InputEvent::Type type, float t) {
        for (std::int64_t finger = 0; const auto& [from, to] : strokes) {
            session.Feed({type, glm::clamp(Lerp(from, to, t), Vec2(0), ScreenSize() - 1.f), finger++});
        }
        session.Step();
    };
    feed(Press, 0);
    const int moving = session.Frames(seconds);
    for (int frame = 1, frames = session.Frames(seconds + rest); frame <= frames; ++frame) {
        feed(Move, static_cast<float>(frame) / moving);
    }
    feed(Release, 1);
}

void PinchAt(Session& session, Vec2 center, float scale) {
    const Vec2 reach{ScreenSize().y * pinchSpread, 0};
    Perform(session, {{center - reach, center - reach * scale}, {center + reach, center + reach * scale}},
            strokeSeconds);
}

void PressBack(Session& session) {
    session.Feed({Back});
    session.Step();
}

/// The name of the current screen, or of the current window, as `expect screen` and `expect window` write it.
std::string_view CurrentPlace(bool window) {
    if (!orvex::UIManager::Instance()) throw Failure("the game has not been launched");
    return window ? EnumName(orvex::Windows::Instance()->CurrentWindowType())
                  : EnumName(orvex::UIManager::Instance()->CurrentMenuType());
}

/// back [until (screen | window) NAME]: then again, once what the last press began has settled, until it has come to
/// that. A press while a window still opens or closes may go unheard, so the presses are spaced out.
void BackUntil(Session& session, Words& words) {
    constexpr int mostPresses = 8;
    constexpr float settleSeconds = 1;
    if (!words.Take("until")) return PressBack(session);
    const bool window = words.Take("window");
    if (!window && !words.Take("screen")) throw Failure("expected 'until screen NAME' or 'until window NAME'");
    const std::string goal = words.Take();
    for (int presses = 0; CurrentPlace(window) != goal; ++presses) {
        if (presses == mostPresses)
            throw Failure(fmt::format("{} presses of back leave it at {}", presses, CurrentPlace(window)));
        PressBack(session);
        // Frames and not game time, which a paused game holds still.
        for (int frame = session.Frames(settleSeconds); frame > 0; --frame) session.Step();
    }
}

/// Whether the hub asks the player if they mean to leave the game, which its only question there is.
bool AsksToQuit() {
    const Ref<orvex::UIManager> ui = orvex::UIManager::Instance();
    const Ref<orvex::Windows> windows = orvex::Windows::Instance();
    return ui && windows && ui->CurrentMenuType() == orvex::UIMenuType::MAIN_MENU &&
           windows->CurrentWindowType() == orvex::WindowType::CONFIRM;
}

float TakeDuration(Words& words) {
    return words.Take("in") ? words.TakeNumber() : strokeSeconds;
}

/// Where the hint's arrow points once it and the camera have come to rest, as a player reads it.
Vec2 HintedPixel(Session& session) {
    constexpr float restSeconds = 1.2f;
    Ref<orvex::HintPointer> arrow;
    session.Await([&] {
        arrow = FindFirst<orvex::HintPointer>();
        return arrow && arrow->GetObject().IsShown() ? Objection() : "no hint's arrow is shown";
    });
    session.Wait(restSeconds);
    if (!arrow || !arrow->GetObject().IsShown()) throw Failure("the hint's arrow has gone");
    return arrow->Tip();
}

/// Waits for a lamp to light, as a player watching it would: its colour is bright.
void AwaitLit(Session& session, const std::string& lamp) {
    constexpr float litLevel = 0.3f;
    AwaitComponent<orvex::MaterialStyle>(session, lamp, [](const orvex::MaterialStyle& style) -> Objection {
        const Color color = style.GetColor(orvex::MaterialStyle::colorId);
        return std::max({color.r, color.g, color.b}) >= litLevel ? Objection() : "it is not lit";
    });
}

/// tap PATH [at PATH] [when PATH lit]: the second is a spot on the first; the third a lamp to wait for. `tap hint`
/// taps where the hint's arrow points.
void Tap(Session& session, Words& words) {
    if (words.Take("hint")) return TapAt(session, HintedPixel(session));
    const Vec2 aim = AimAt(session, words.Take());
    const Vec2 spot = words.Take("at") ? PlaceOf(session, words.Take()) : aim;
    if (words.Take("when")) {
        AwaitLit(session, words.Take());
        if (!words.Take("lit")) throw Failure("expected 'when PATH lit'");
    }
    TapAt(session, spot);
}

/// talk: waits for a dialogue, and taps until it is over.
void Talk(Session& session, Words&) {
    constexpr float pauseSeconds = 0.2f;
    constexpr int mostTurns = 400;
    const Ref<orvex::Dialogue> dialogue = orvex::Dialogue::Instance();
    session.Await([&] { return dialogue && dialogue->isInDialogue ? Objection() : "no dialogue has started"; });
    const Vec2 aim = AimAt(session, dialogue->GetObject().Path());
    for (int turn = 0; dialogue->isInDialogue; ++turn) {
        if (turn == mostTurns) throw Failure("the dialogue does not end");
        // Without a bubble to answer, a tap might land on whatever comes next.
        if (dialogue->GetObject().GetInTree<orvex::DialogueBubble>()) Perform(session, {{aim, aim}}, tapSeconds);
        session.Wait(pauseSeconds);
    }
}

/// Follows the drag that the hint's arrow acts out, from where it begins to the furthest point that it reaches.
void DragAsHinted(Session& session, float seconds) {
    constexpr float watchSeconds = 2.5f;
    constexpr float leastStroke = 40;
    const Vec2 from = HintedPixel(session);
    const Ref<orvex::HintPointer> arrow = FindFirst<orvex::HintPointer>();
    Vec2 to = from;
    for (int frame = session.Frames(watchSeconds); frame > 0 && arrow; --frame) {
        session.Step();
        const Vec2 at = arrow->GetObject().Position();
        if (glm::distance(at, from) > glm::distance(to, from)) to = at;
    }
    if (glm::distance(to, from) < leastStroke) throw Failure("the hint's arrow shows no drag");
    Perform(session, {{from, to}}, seconds, restSeconds);
}

/// drag PATH (to PATH | by X Y) [in SECONDS]: X and Y are canvas units, y up. `drag hint` follows the hint's arrow.
void Drag(Session& session, Words& words) {
    if (words.Take("hint")) return DragAsHinted(session, TakeDuration(words));
    const Vec2 from = AimAt(session, words.Take());
    Vec2 to{0};
    if (words.Take("to")) {
        to = PlaceOf(session, words.Take());
    } else if (words.Take("by")) {
        to = from + Vec2{words.TakeNumber(), words.TakeNumber()} * CanvasScale();
    } else {
        throw Failure("expected 'to PATH' or 'by X Y'");
    }
    Perform(session, {{from, to}}, TakeDuration(words), restSeconds);
}

/// use ITEM on TARGET: drags the item's copy out of its slot, onto the target once nothing of the interface covers it.
void Use(Session& session, Words& words) {
    const std::string copy = words.Take() + "Copy";
    if (!words.Take("on")) throw Failure("expected 'on TARGET'");
    const std::string target = words.Take();
    AwaitComponent<orvex::InventoryItem>(
        session, copy, [](const auto& item) { return item.canDrag ? Objection() : "it is still on its way"; });
    const Vec2 from = AimAt(session, copy);
    const Vec2 to = DropPointOn(session, target);
    Perform(session, {{from, to}}, TakeDuration(words), restSeconds);
}

Vec2 TakeDirection(Words& words) {
    const std::pair<const char*, Vec2> directions[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, 1}}, {"down", {0, -1}}};
    for (const auto& [name, direction] : directions) {
        if (words.Take(name)) return direction;
    }
    throw Failure("expected left, right, up or down");
}

/// swipe DIRECTION [on PATH] [in SECONDS]: from the middle of the screen, or of that object. It lifts while moving.
void Swipe(Session& session, Words& words) {
    const Vec2 direction = TakeDirection(words);
    const Vec2 from = words.Take("on") ? AimAt(session, words.Take()) : ScreenSize() / 2.f;
    Perform(session, {{from, from + direction * ScreenSize().y * swipeLength}}, TakeDuration(words));
}

/// orbit CORNER: swipes across the sky, a quarter of a turn at a time, until the camera rests at that corner, 0 to 3.
void Orbit(Session& session, Words& words) {
    constexpr float quarterTurn = 0.5f;
    constexpr float settleSeconds = 1;
    const int corner = RoundToInt(words.TakeNumber());
    Ref<orvex::Level> level;
    session.Await([&]() -> Objection {
        level = FindFirst<orvex::Level>();
        if (!level || level->state != orvex::LevelLocation::Orbit) return "the player is not in a room's orbit";
        return level->IsLocked() || !level->canOrbitAndBack ? "the room may not be turned" : Objection();
    });
    for (int swipes = 0; level->gameCamera->snapPosition != corner; ++swipes) {
        if (swipes == 2) throw Failure(fmt::format("the camera rests at corner {}", level->gameCamera->snapPosition));
        const float way = (level->gameCamera->snapPosition + 3) % 4 == corner ? -1 : 1;
        const Vec2 middle = ScreenSize() * Vec2(0.5f, 0.85f);
        const Vec2 reach{way * ScreenSize().y * quarterTurn / 2, 0};
        Perform(session, {{middle - reach, middle + reach}}, strokeSeconds);
        session.Wait(settleSeconds);
    }
}

/// wheel NOTCHES on PATH: the mouse rests over the object and turns its wheel, away from the player for more than 0.
void TurnWheel(Session& session, Words& words) {
    const float notches = words.TakeNumber();
    if (!words.Take("on")) throw Failure("expected 'on PATH'");
    const Vec2 over = AimAt(session, words.Take());
    session.Feed({Move, over});
    session.Step();
    session.Feed({Wheel, over, 0, notches});
    session.Wait(restSeconds);
}

/// expect corner CORNER: the room's camera is in the orbit, and turns to that corner or rests there.
void AtCorner(Session& session, Words& words) {
    const int corner = RoundToInt(words.TakeNumber());
    session.Await([&]() -> Objection {
        const Ref<orvex::Level> level = FindFirst<orvex::Level>();
        if (!level || level->state != orvex::LevelLocation::Orbit) return "the player is not in a room's orbit";
        const int chosen = level->gameCamera->snapPosition;
        return chosen == corner ? Objection() : fmt::format("the camera is at corner {}", chosen);
    });
}

/// pinch SCALE: below 1 the fingers close.
void Pinch(Session& session, Words& words) {
    PinchAt(session, ScreenSize() / 2.f, words.TakeNumber());
}

/// The part of the screen where the colliders below an object are drawn, within the screen.
std::pair<Vec2, Vec2> DrawnArea(Session& session, const std::string& path) {
    Vec2 low{0};
    Vec2 high{0};
    AwaitObject(session, path, [&](const Object& object) -> Objection {
        const Camera* camera = CameraFor(object);
        if (!camera) return "no camera draws it";
        Bounds area;
        for (const Collider* collider : object.GetAllInTree<Collider>()) {
            for (const Vec3 corner : collider->WorldBounds().Corners()) area.Add(camera->WorldToScreen(corner));
        }
        if (area.IsEmpty()) return "it has no colliders";
        low = glm::clamp(Vec2(area.min), Vec2(0), ScreenSize() - 1.f);
        high = glm::clamp(Vec2(area.max), Vec2(0), ScreenSize() - 1.f);
        return Objection();
    });
    return {low, high};
}

/// monkey SECONDS [within PATH]: random taps, drags, pinches and presses of back; within an object, only taps and
/// drags where its colliders are drawn.
void Monkey(Session& session, Words& words) {
    const double end = The<Clock>().RealNow() + words.TakeNumber();
    const bool confined = words.Take("within");
    const auto [low, high] = confined ? DrawnArea(session, words.Take()) : std::pair{Vec2(0), ScreenSize()};
    Random random(The<Random>().Next());
    const auto anywhere = [&] { return low + Vec2{random.Unit(), random.Unit()} * (high - low); };
    while (The<Clock>().RealNow() < end) {
        const float whim = random.Unit() * (confined ? 0.9f : 1);
        const Vec2 from = anywhere();
        // Its random taps would sooner or later say yes.
        if (AsksToQuit()) {
            PressBack(session);
        } else if (whim < 0.6f) {
            Perform(session, {{from, from}}, random.Range(0.f, tapSeconds));
        } else if (whim < 0.9f) {
            Perform(session, {{from, anywhere()}}, random.Range(0.f, 2 * strokeSeconds));
        } else if (whim < 0.96f) {
            PinchAt(session, from, random.Range(0.3f, 2.f));
        } else {
            PressBack(session);
        }
        for (int idle = random.Range(0, session.Frames(restSeconds)); idle > 0; --idle) session.Step();
        if (The<Application>().ExitCode()) throw Failure("the game was told to quit");
    }
}

const bool added = AddVerbs({
    {"tap", Tap},
    {"talk", Talk},
    {"drag", Drag},
    {"use", Use},
    {"swipe", Swipe},
    {"orbit", Orbit},
    {"expect corner", AtCorner},
    {"pinch", Pinch},
    {"wheel", TurnWheel},
    {"back", BackUntil},
    {"monkey", Monkey},
});

}  // namespace

void TapAt(Session& session, Vec2 pixel) {
    Perform(session, {{pixel, pixel}}, tapSeconds);
}

}  // namespace driver
