/*
 * Compares strokes on two paddles with a code, one at a time, and shows the progress as letters.
 * `Init` strips the gaps from `code` into `strokes`, and `sent` is the index of the next stroke
 * expected there. Judging, hints and the readout all work from that index, so whatever changes it
 * must call `ShowSent` afterwards. `Finish` closes the key for good, both for a word struck in
 * full and for a skip.
 */
#include "levels/mechanisms/TelegraphKey.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "core/MaterialStyle.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr char dot = '.';
constexpr char dash = '-';
constexpr char letterGap = ' ';
/// The paddle dips this far as it is struck, and springs back.
constexpr float pressDegrees = 8;
constexpr float pressSeconds = 0.07f;
constexpr float lampFadeSeconds = 0.12f;
/// How the readout draws the strokes of a letter still under way: a dot and a dash that read at a glance.
constexpr std::string_view shownDot = "\u2022";
constexpr std::string_view shownDash = "\u2014";

// The lookup compares whole groups one after another, so the order of the entries does not matter.
constexpr std::array<std::pair<std::string_view, char>, 36> morse{{
    {".-", 'A'},    {"-...", 'B'},  {"-.-.", 'C'},  {"-..", 'D'},   {".", 'E'},     {"..-.", 'F'},
    {"--.", 'G'},   {"....", 'H'},  {"..", 'I'},    {".---", 'J'},  {"-.-", 'K'},   {".-..", 'L'},
    {"--", 'M'},    {"-.", 'N'},    {"---", 'O'},   {".--.", 'P'},  {"--.-", 'Q'},  {".-.", 'R'},
    {"...", 'S'},   {"-", 'T'},     {"..-", 'U'},   {"...-", 'V'},  {".--", 'W'},   {"-..-", 'X'},
    {"-.--", 'Y'},  {"--..", 'Z'},  {"-----", '0'}, {".----", '1'}, {"..---", '2'}, {"...--", '3'},
    {"....-", '4'}, {".....", '5'}, {"-....", '6'}, {"--...", '7'}, {"---..", '8'}, {"----.", '9'},
}};

std::string ShownStrokes(std::string_view letter) {
    std::string shown;
    for (const char stroke : letter) shown += stroke == dot ? shownDot : shownDash;
    return shown;
}

}  // namespace

// A group that is no known letter is kept as its drawn strokes, so nothing sent disappears from
// the text.
std::string MorseToLetters(std::string_view strokes) {
    std::string letters;
    for (const auto group : strokes | std::views::split(letterGap)) {
        const std::string_view letter(group.begin(), group.end());
        // Two spaces in a row, or one at either end, give an empty group.
        if (letter.empty()) continue;
        const auto found = std::ranges::find(morse, letter, &std::pair<std::string_view, char>::first);
        if (found != morse.end())
            letters += found->second;
        else
            letters += ShownStrokes(letter);
    }
    return letters;
}

ENGINE_CLASS(TelegraphKey);
void TelegraphKey::Describe(Class<TelegraphKey>& c) {
    c.Base<Mechanism>()
        .Field("dotTouch", &TelegraphKey::dotTouch)
        .Field("dashTouch", &TelegraphKey::dashTouch)
        .Field("code", &TelegraphKey::code)
        .Field("lamp", &TelegraphKey::lamp)
        .Field("lampOnColor", &TelegraphKey::lampOnColor)
        .Field("lampOffColor", &TelegraphKey::lampOffColor)
        .Field("sentText", &TelegraphKey::sentText)
        .Field("dotSeconds", &TelegraphKey::dotSeconds)
        .Field("dashSeconds", &TelegraphKey::dashSeconds)
        .Field("soundOnDot", &TelegraphKey::soundOnDot)
        .Field("soundOnDash", &TelegraphKey::soundOnDash)
        .Field("soundOnWrong", &TelegraphKey::soundOnWrong)
        .Field("hintSeen", &TelegraphKey::hintSeen)
        .Callable("Dot", &TelegraphKey::Dot)
        .Callable("Dash", &TelegraphKey::Dash)
        .Callable("HintSeen", &TelegraphKey::HintSeen)
        .Callable("Skip", &TelegraphKey::Skip);
}

void TelegraphKey::Assemble(const Value& source) {
    if (!dotTouch || !dashTouch) source.Fail("it needs a dotTouch and a dashTouch");
    // Each paddle is struck again and again.
    if (dotTouch->disableOnTouch || dashTouch->disableOnTouch)
        source.Fail("its paddles' Touchables need disableOnTouch: false");
    if (!std::ranges::all_of(code, [](char c) { return c == dot || c == dash || c == letterGap; }))
        source.Fail("its code is dots and dashes, with a space between letters");
    // An empty code fails here too, as both counts are 0. `strokes` therefore has at least one
    // entry, and `Stroke` can read the first without a check.
    if (std::ranges::count(code, letterGap) == std::ssize(code)) source.Fail("its code needs a stroke");
}

void TelegraphKey::Init() {
    Mechanism::Init();
    strokes.clear();
    // The code "-.. ." becomes "-...", since the player strikes no gaps and pauses are not judged.
    std::ranges::copy_if(code, std::back_inserter(strokes), [](char c) { return c != letterGap; });
    Wire(*dotTouch, ActionEventType::PointerUp, "Dot");
    Wire(*dashTouch, ActionEventType::PointerUp, "Dash");
    // The paddles offer no hints of their own, as `HintPiece` picks the one that is due.
    dotTouch->EnableHint(false);
    dashTouch->EnableHint(false);
    if (lamp) lamp->SetColor(MaterialStyle::colorId, lampOffColor, true);
    ShowSent();
}

void TelegraphKey::Stroke(char stroke) {
    if (done) return;
    // The paddle dips and the lamp flashes for a wrong stroke as well, before it is judged.
    Press(stroke == dot ? *dotTouch : *dashTouch);
    Flash(stroke == dot ? dotSeconds : dashSeconds);
    // A wrong stroke does not count as the start of a new try. For the code "-.", two dashes leave
    // `sent` at 0, and the player has to strike the dash again.
    if (strokes[sent] != stroke) {
        // The operator at the other end hears nonsense, and waits for the word from its start.
        sent = 0;
        Sounds::Instance()->PlaySound(soundOnWrong);
        ShowSent();
        return;
    }
    Sounds::Instance()->PlaySound(stroke == dot ? soundOnDot : soundOnDash);
    ++sent;
    ShowSent();
    // `Finish` sets `done` as soon as the last stroke is in, which keeps the index above from
    // running past the end.
    if (sent == std::ssize(strokes)) Finish();
}

void TelegraphKey::Skip() {
    if (done || !IsLive()) return;
    sent = std::ssize(strokes);
    Flash(dashSeconds);
    ShowSent();
    Finish();
}

bool TelegraphKey::HintEnabled() const {
    return hintSeen && !done && IsLive();
}

Ref<BaseComponent> TelegraphKey::HintPiece() const {
    // A word sent in full has no next stroke to point at.
    if (done || sent >= std::ssize(strokes)) return {};
    return strokes[sent] == dot ? dotTouch : dashTouch;
}

void TelegraphKey::Finish() {
    done = true;
    dotTouch->Enable(false);
    dashTouch->Enable(false);
    DispatchAction(ActionEventType::Action);
}

bool TelegraphKey::IsLive() const {
    return dotTouch->isEnabled && dashTouch->isEnabled;
}

void TelegraphKey::Flash(float seconds) const {
    if (!lamp) return;
    MaterialStyle* style = lamp.Get();
    // A fade left from the stroke before would darken the lamp in the middle of this flash.
    CancelTweens(style->GetObject());
    style->SetColor(MaterialStyle::colorId, lampOnColor, true);
    const auto write = [style](Color color) { style->SetColor(MaterialStyle::colorId, color, true); };
    // The lamp stays lit for `seconds`, and only then fades.
    Animate(*this, style->GetObject()).Value(lampOnColor, lampOffColor, lampFadeSeconds, write).Delay(seconds);
}

void TelegraphKey::Press(const Touchable& paddle) const {
    Object& object = paddle.GetObject();
    // The dip is relative to the present pose, so a quick second stroke must start from the end of
    // the first, or the paddle would stay tilted.
    CancelTweens(object, Ending::Complete);
    Animate(*this, object).LocalTurn(axis::right, pressDegrees, pressSeconds).PingPong(2);
}

void TelegraphKey::ShowSent() const {
    if (!sentText) return;
    // The letters sent whole, then the strokes of the one under way.
    std::string_view word(code);
    int strokesLeft = sent;
    // Finds how far into `code` the strokes sent reach, where gaps are passed over at no cost. For
    // "-.. ." and 4 strokes sent, `end` becomes 5.
    std::size_t end = 0;
    while (strokesLeft > 0 && end < word.size()) strokesLeft -= word[end++] != letterGap;
    const std::string_view out = word.substr(0, end);
    // Without this test the first stroke of ".-" would already read as an E.
    const bool letterWhole = end == word.size() || word[end] == letterGap;
    const std::size_t lastGap = out.rfind(letterGap);
    // Everything before the split is shown as letters. For ".- -.." with 3 strokes sent, `out` is
    // ".- -" and the split falls at 2: the text is an A followed by one drawn dash. With all 5
    // sent the split is at the end, and it reads AD.
    const std::size_t split = letterWhole ? out.size() : lastGap == std::string_view::npos ? 0 : lastGap;
    std::string shown = MorseToLetters(out.substr(0, split));
    if (!letterWhole) shown += ShownStrokes(out.substr(lastGap == std::string_view::npos ? 0 : lastGap + 1));
    sentText->text = shown;
}

}  // namespace orvex
