/*
 * Finds the square under a press by casting the pointer's ray onto the display's plane, switches
 * it and compares the whole grid with the pattern. `isLit` is the state that counts, and the fade
 * only shows it. `Skip` goes through the same `Toggle` as a press, so both leave the squares in
 * the same kind of state.
 */
#include "levels/mechanisms/SquaresDisplay.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/level/GameCamera.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Class.h"

namespace orvex {

using namespace engine;

namespace {

/// The middle of the top left square.
constexpr Vec2 gridStart{-1.52f, 0.78f};
constexpr float squareSize = 0.76f;
constexpr float fadeSeconds = 0.1f;

}  // namespace

ENGINE_CLASS(SquaresDisplay);
void SquaresDisplay::Describe(Class<SquaresDisplay>& c) {
    c.Base<LogicObject>()
        .Field("squareFill", &SquaresDisplay::squareFill)
        .Field("solvedSquares", &SquaresDisplay::solvedSquares)
        .Field("soundOnTap", &SquaresDisplay::soundOnTap)
        .Field("hintSeen", &SquaresDisplay::hintSeen)
        .Callable("DisplayPressed", &SquaresDisplay::DisplayPressed)
        .Callable("HintSeen", &SquaresDisplay::HintSeen)
        .Callable("Skip", &SquaresDisplay::Skip);
}

bool SquaresDisplay::IsInGrid(Int2 cell) {
    return cell[0] >= 0 && cell[0] < rows && cell[1] >= 0 && cell[1] < columns;
}

void SquaresDisplay::Assemble(const Value& source) {
    if (!std::ranges::all_of(solvedSquares, IsInGrid)) source.Fail("a square is [row 0 to 2, column 0 to 4]");
    if (!squareFill) source.Fail("it needs a squareFill");
}

void SquaresDisplay::Init() {
    LogicObject::Init();
    for (int i = 0; i < std::ssize(squares); ++i) {
        // Square 8 is in row 1 and column 3, so it is named Square13 and sits at (0.76, 0.02).
        const int row = i / columns;
        const int column = i % columns;
        Object& copy = squareFill->GetObject().Clone(&GetObject());
        copy.name = fmt::format("Square{}{}", row, column);
        copy.SetLocalPosition({gridStart + squareSize * Vec2(column, -row), 0});
        copy.SetActive(true);
        squares[i].cell = {row, column};
        squares[i].fill = copy.Get<MaterialStyle>();
        // It starts invisible, to agree with `isLit` being false.
        squares[i].fill->SetAlpha(0);
    }
}

void SquaresDisplay::DisplayPressed() {
    // A press off the grid matches no square and switches nothing, but it still sounds and the
    // pattern is still checked.
    const std::optional<Int2> cell = CellUnderPointer();
    for (Square& square : squares) {
        if (square.cell == cell) Toggle(square);
    }
    Sounds::Instance()->PlaySound(soundOnTap);

    if (!std::ranges::all_of(squares, [this](const Square& square) { return IsRight(square); })) return;
    complete = true;
    DispatchAction(ActionEventType::Action);
}

void SquaresDisplay::Skip() {
    const Touchable* glass = GetObject().Get<Touchable>();
    // A display without a `Touchable` of its own counts as live.
    if (complete || (glass && !glass->isEnabled)) return;
    for (Square& square : squares) {
        if (IsRight(square)) continue;
        // `Toggle` ignores a square that is still fading, so the fade has to end first or the
        // square would stay wrong.
        square.fade.Cancel(Ending::Complete);
        Toggle(square);
    }
    Sounds::Instance()->PlaySound(soundOnTap);
    complete = true;
    DispatchAction(ActionEventType::Action);
}

bool SquaresDisplay::IsRight(const Square& square) const {
    // A lit square outside the pattern is as wrong as a dark one in it. A square listed twice
    // counts the same as once.
    return square.isLit == (std::ranges::count(solvedSquares, square.cell) > 0);
}

std::optional<Int2> SquaresDisplay::CellUnderPointer() const {
    // Where the ray meets the glass, so that the outer squares answer truly in a view from the side too.
    const Object& display = GetObject();
    const Ray ray = GameCamera::CurrentCamera->ScreenRay(The<Input>().Pointer());
    const std::optional<float> distance = Plane{display.Position(), display.Forward()}.Cast(ray);
    if (!distance) return std::nullopt;
    const Vec2 offset = (Vec2(display.ToLocal(ray.At(*distance))) - gridStart) / squareSize;
    // Offsets are measured from the middle of the first square, so rounding gives each square half
    // its size on every side. The local point (0.7, 0.1) gives an offset of about (2.92, -0.89),
    // which is row 1 and column 3. The result is not clamped: it may lie outside the grid.
    return Int2(RoundToInt(-offset.y), RoundToInt(offset.x));
}

void SquaresDisplay::Toggle(Square& square) {
    // A second press within the fade is dropped, and the square keeps its state.
    if (square.fade.IsRunning()) return;
    // The state flips before the fade starts, so the check that follows a press already sees it.
    square.isLit = !square.isLit;
    const float alpha = square.isLit ? 1 : 0;
    const auto show = [fill = square.fill](float value) { fill->SetAlpha(value); };
    square.fade = Animate(*this, square.fill->GetObject()).Value(1 - alpha, alpha, fadeSeconds, show);
}

}  // namespace orvex
