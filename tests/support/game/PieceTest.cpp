/*
 * Sets up a square screen, a camera and the shared services, then loads pieces and starts them
 * through their controller. Touches are given in metres from the middle of the screen and turned
 * into pixels, each followed by a frame so that the game takes it in. What the pieces dispatch is
 * gathered as lines of text until `Actions` hands them over.
 */
#include "support/game/PieceTest.h"

#include <fmt/core.h>

#include "core/pieces/BaseComponent.h"
#include "core/rules/Reactor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Class.h"

namespace support {

using namespace engine;
using namespace orvex;

namespace {

constexpr int screenSide = 1000;

void Feed(InputEvent::Type type, Vec2 pixel) {
    The<Input>().Feed({type, pixel});
}

}  // namespace

PieceTest::PieceTest() {
    The<Screen>().size = Int2(screenSide);
    Load(fmt::format(R"(
objects:
  Camera: {{at: [0, 0, -10], Camera: {{main: true, orthographic: true, orthographicSize: {}}}}}
  Sounds: {{use: Services/Sounds}}
  Rules: {{EventManager: {{}}}})",
                     screenSide / pixelsPerMetre / 2));
}

void PieceTest::LoadPieces(std::string_view objects) {
    // The first line is indented here; further lines of `objects` must bring their own two spaces.
    Object& top = Load(fmt::format("ComponentController: {{}}\nobjects:\n  {}", objects));
    controller = top.Get<ComponentController>();
    for (Reactor* reactor : top.GetAllInTree<Reactor>(Hidden::Include)) reactor->Init();
    for (BaseComponent* piece : top.GetAllInTree<BaseComponent>(Hidden::Include)) controller->AddComponent(piece);
    controller->Init();
    controller->ActivateComponents(true);
    // Listening starts after the set-up, so what is dispatched during it is not noted.
    for (Dispatcher* source : top.GetAllInTree<Dispatcher>(Hidden::Include))
        source->AddListener(this, &PieceTest::Note);
    Step();
}

void PieceTest::Press(Vec2 at) {
    // The point (0, 0) falls on pixel (500, 500).
    Feed(InputEvent::Type::Press, at * pixelsPerMetre + screenSide / 2.f);
    Step();
}

void PieceTest::MoveTo(Vec2 at) {
    Feed(InputEvent::Type::Move, at * pixelsPerMetre + screenSide / 2.f);
    Step();
}

void PieceTest::Release() {
    Feed(InputEvent::Type::Release, The<Input>().Pointer());
    Step();
}

void PieceTest::Tap(Vec2 at) {
    Press(at);
    Release();
}

std::vector<std::string> PieceTest::Actions() {
    return std::exchange(actions, {});
}

void PieceTest::Note(Dispatcher& sender, ActionEventType type, const ActionData& data) {
    if (type == ActionEventType::Update) return;
    std::string& line = actions.emplace_back(fmt::format("{}.{}", sender.GetObject().name, EnumName(type)));
    // An int of 3 gives "Board.Action 3", which no longer equals the plain "Board.Action".
    if (const int* number = std::get_if<int>(&data)) line += fmt::format(" {}", *number);
    if (const auto* text = std::get_if<std::string>(&data)) line += " " + *text;
}

}  // namespace support
