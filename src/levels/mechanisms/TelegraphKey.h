#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pieces/IHintable.h"
#include "core/services/Sound.h"
#include "engine/math/Color.h"
#include "levels/mechanisms/Mechanism.h"

namespace engine {
class Text;
}

namespace orvex {

class MaterialStyle;
class Touchable;

/// The letters that `strokes`, a run of dots and dashes with a space between letters, spell out; a letter that Morse
/// lacks stays as its strokes.
std::string MorseToLetters(std::string_view strokes);

/// A telegraph key with a dot paddle and a dash paddle, on which a word is sent stroke by stroke. Its `code` is dots
/// and dashes with a space between letters ("-.. .-."); the gaps come by themselves, so only the strokes are tapped and
/// nothing hangs on how long a press lasts. Each stroke flashes the lamp, short or long, and the readout shows what has
/// gone out so far. A wrong stroke starts the word again. It raises `Action` once the whole code has been sent.
class TelegraphKey : public Mechanism, public IHintable, public ISkippable {
public:
    static void Describe(engine::Class<TelegraphKey>& c);

    engine::Ref<Touchable> dotTouch;
    engine::Ref<Touchable> dashTouch;
    std::string code;
    /// Lit for each stroke, longer for a dash. Optional.
    engine::Ref<MaterialStyle> lamp;
    engine::Color lampOnColor = engine::colors::white;
    engine::Color lampOffColor = engine::colors::black;
    /// The letters sent so far, and the strokes of the one under way. Optional.
    engine::Ref<engine::Text> sentText;
    float dotSeconds = 0.15f;
    float dashSeconds = 0.45f;
    Sound soundOnDot;
    Sound soundOnDash;
    Sound soundOnWrong;
    bool hintSeen = false;

    void Init() override;
    void Dot() { Stroke('.'); }
    void Dash() { Stroke('-'); }
    void HintSeen() { hintSeen = true; }
    /// Sends the rest of the word, unless the key is dead or the word is gone.
    void Skip() override;
    bool HintEnabled() const override;
    /// The paddle of the next right stroke.
    engine::Ref<BaseComponent> HintPiece() const override;

    /// Right strokes of the word so far.
    int sent = 0;
    bool done = false;

private:
    void Assemble(const engine::Value& source) override;
    void Stroke(char stroke);
    void Flash(float seconds) const;
    void Press(const Touchable& paddle) const;
    void ShowSent() const;
    void Finish();
    bool IsLive() const;

    std::vector<char> strokes;
};

}  // namespace orvex
