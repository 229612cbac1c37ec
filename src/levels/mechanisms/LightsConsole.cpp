/*
 * Runs a console of lamp rows, each with one right lamp. Two of the buttons move the choice from
 * row to row through Choose, and the third changes the chosen row's lamp. A lamp change, by button
 * or by Skip, ends in CheckCompletion, which redraws the joining lines and asks every row whether
 * it is correct. Rows need their Init before Activate, since that is where they find their
 * ColorBlink.
 */
#include "levels/mechanisms/LightsConsole.h"

#include <algorithm>

#include "core/MaterialStyle.h"
#include "core/pieces/ButtonComponent.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/props/LightProps.h"

namespace orvex {

using namespace engine;

namespace {

// These are indexes into a row's indicatorStates, so their order must stay that of the colours
// there.
enum IndicatorState { inactive, wrong, right };

// Six legs of this take 0.9 s, and an even number of them ends at full alpha.
constexpr float winkSeconds = 0.15f;
/// Three winks, down and back.
constexpr int winkLegs = 6;

}  // namespace

ENGINE_CLASS(LightsConsoleLamp);
void LightsConsoleLamp::Describe(Class<LightsConsoleLamp>& c) {
    c.Field("lampStyles", &LightsConsoleLamp::lampStyles);
}

void LightsConsoleLamp::ChangeToColor(Color color) const {
    for (const Ref<MaterialStyle>& style : lampStyles) style->SetColor(MaterialStyle::colorId, color, true);
}

ENGINE_CLASS(LightsConsoleRow);
void LightsConsoleRow::Describe(Class<LightsConsoleRow>& c) {
    c.Field("correctLight", &LightsConsoleRow::correctLight)
        .Field("indicator", &LightsConsoleRow::indicator)
        .Field("lights", &LightsConsoleRow::lights)
        .Field("lightOffColor", &LightsConsoleRow::lightOffColor)
        .Field("lightOnColor", &LightsConsoleRow::lightOnColor)
        .Field("indicatorStates", &LightsConsoleRow::indicatorStates);
}

void LightsConsoleRow::Assemble(const Value& source) {
    if (lights.empty()) source.Fail("a row needs lights");
    // SetLight uses its index unchecked, and Solve hands it correctLight, so a bad one has to be
    // caught here.
    if (correctLight < 0 || correctLight >= std::ssize(lights)) source.Fail("its correctLight is none of its lights");
    if (indicatorStates.size() < 3)
        source.Fail("its indicatorStates are of a row not chosen, a wrong one and a right one");
    if (!indicator || !indicator->GetObject().Get<ColorBlink>())
        source.Fail("its indicator needs a ColorBlink beside it");
}

void LightsConsoleRow::Init() {
    // isCorrect stays false even where correctLight is 0: such a row must come round to lamp 0
    // again, or be solved by Skip.
    for (int i = 0; i < std::ssize(lights); ++i) lights[i]->ChangeToColor(i == 0 ? lightOnColor : lightOffColor);
    currentLight = 0;
    indicatorBlink = indicator->GetObject().Get<ColorBlink>();
}

void LightsConsoleRow::SetLight(int light) {
    // Off before on, so that setting the lamp that is lit already, as in a row of one, leaves it
    // lit.
    lights[currentLight]->ChangeToColor(lightOffColor);
    currentLight = light;
    isCorrect = light == correctLight;
    lights[light]->ChangeToColor(lightOnColor);
    ShowState(isCorrect ? right : wrong);
}

void LightsConsoleRow::ToggleLight() {
    // Wraps at the end: with three lamps it goes 0, 1, 2 and back to 0.
    SetLight((currentLight + 1) % std::ssize(lights));
}

void LightsConsoleRow::ShowState(int state) const {
    // The state's colour takes the alpha that the blink has reached, so a change of state doesn't
    // make the indicator jump in brightness.
    indicator->SetColor(MaterialStyle::colorId, indicatorStates[state].WithAlpha(indicatorBlink->currentAlpha), true);
}

void LightsConsoleRow::Activate(bool flag) {
    if (isActive && !flag) indicatorBlink->StopBlinkOverTime(1, 0);
    isActive = flag;
    if (!flag) return ShowState(inactive);
    ShowState(isCorrect ? right : wrong);
    indicatorBlink->StartBlink();
}

void LightsConsoleRow::Complete() {
    // The blink is told to stop before the wink starts, so that the two don't contend for the
    // indicator's alpha.
    indicatorBlink->doBlink = false;
    ShowState(right);
    // The wink holds its own reference and tests it at each step, as the indicator may go while
    // the tween runs.
    const auto wink = [style = indicator](float alpha) {
        if (style) style->SetAlpha(alpha);
    };
    Animate(*this, indicator->GetObject()).Value(1.f, 0.f, winkSeconds, wink).PingPong(winkLegs);
}

ENGINE_CLASS(LightsConsole);
void LightsConsole::Describe(Class<LightsConsole>& c) {
    c.Base<Mechanism>()
        .Field("rows", &LightsConsole::rows)
        .Field("nextRow", &LightsConsole::nextRow)
        .Field("previousRow", &LightsConsole::previousRow)
        .Field("toggleLight", &LightsConsole::toggleLight)
        .Field("line", &LightsConsole::line)
        .Callable("NextRow", &LightsConsole::NextRow)
        .Callable("PreviousRow", &LightsConsole::PreviousRow)
        .Callable("ToggleLight", &LightsConsole::ToggleLight)
        .Callable("Skip", &LightsConsole::Skip);
}

void LightsConsole::Assemble(const Value& source) {
    if (rows.empty()) source.Fail("it needs rows");
    if (!nextRow || !previousRow || !toggleLight) source.Fail("it needs a nextRow, a previousRow and a toggleLight");
    if (!line) source.Fail("it needs a line");
}

void LightsConsole::Init() {
    Mechanism::Init();
    Wire(*nextRow, ActionEventType::PointerUp, "NextRow");
    Wire(*previousRow, ActionEventType::PointerUp, "PreviousRow");
    Wire(*toggleLight, ActionEventType::PointerUp, "ToggleLight");
    for (const Ref<LightsConsoleRow>& row : rows) row->Init();
    rows[0]->Activate(true);
    // One line fewer than rows: four rows get three lines, and a single row gets none.
    for (int i = 0; i + 1 < std::ssize(rows); ++i) {
        Object& copy = line->GetObject().Clone(&GetObject());
        // With no offset, turn or scale of its own, a line shares the console's space, in which
        // DrawLines gives its points.
        copy.SetLocalPosition(Vec3(0));
        copy.SetLocalRotation(noRotation);
        copy.SetLocalScale(Vec3(1));
        copy.SetActive(true);
        lines.emplace_back(copy.Get<LineRenderer>());
    }
    DrawLines();
}

void LightsConsole::NextRow() {
    Choose((currentRow + 1) % std::ssize(rows));
}

void LightsConsole::PreviousRow() {
    // The first row is a case apart, because -1 % 4 is -1 in C++ and not 3.
    Choose(currentRow == 0 ? std::ssize(rows) - 1 : currentRow - 1);
}

void LightsConsole::Choose(int row) {
    // The old row is released first: in a console of one row both are the same, and it must end up
    // active.
    rows[currentRow]->Activate(false);
    currentRow = row;
    rows[currentRow]->Activate(true);
}

void LightsConsole::ToggleLight() {
    rows[currentRow]->ToggleLight();
    CheckCompletion();
}

void LightsConsole::Skip() {
    for (const Ref<LightsConsoleRow>& row : rows) row->Solve();
    CheckCompletion();
}

void LightsConsole::CheckCompletion() {
    // Keeps a later Skip from raising Action and starting the winks again.
    if (isComplete) return;
    // Drawn before the check, so that the lines reach the winning lamp too.
    DrawLines();
    if (!std::ranges::all_of(rows, [](const Ref<LightsConsoleRow>& row) { return row->isCorrect; })) return;
    isComplete = true;
    for (ButtonComponent* button : {nextRow.Get(), previousRow.Get(), toggleLight.Get()}) button->Enable(false);
    for (const Ref<LightsConsoleRow>& row : rows) row->Complete();
    DispatchAction(ActionEventType::Action);
}

void LightsConsole::DrawLines() const {
    const auto litLamp = [this](const LightsConsoleRow& row) {
        return GetObject().ToLocal(row.lights[row.currentLight]->GetObject().Position());
    };
    for (int i = 0; i < std::ssize(lines); ++i) lines[i]->points = {litLamp(*rows[i]), litLamp(*rows[i + 1])};
}

}  // namespace orvex
