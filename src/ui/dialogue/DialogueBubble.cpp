/*
 * Shows a speaker's line, typed or whole. On a hidden bubble ShowText starts the pop-in and
 * EffectComplete begins the typing, even if the line was asked for at once; on one already up, it
 * types straight away or shows the whole. TypeText and FinishText both end a line by clearing
 * animatingText and setting wholeAt.
 */
#include "ui/dialogue/DialogueBubble.h"

#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIEffects.h"

namespace orvex {

using namespace engine;

namespace {

constexpr int talkVariations = 3;

}  // namespace

ENGINE_CLASS(DialogueBubble);
void DialogueBubble::Describe(Class<DialogueBubble>& c) {
    c.Field("ownerNameText", &DialogueBubble::ownerNameText).Required();
    c.Field("bubbleText", &DialogueBubble::bubbleText).Required();
    c.Field("bubbleEffect", &DialogueBubble::bubbleEffect).Required();
    c.Field("bubbleSound", &DialogueBubble::bubbleSound);
    c.Field("talkSound", &DialogueBubble::talkSound);
    c.Field("typingSpeed", &DialogueBubble::typingSpeed);
}

void DialogueBubble::Init() {
    bubbleEffect->Init(this);
}

void DialogueBubble::SetSettings(const std::string& ownerId, Color col) {
    ownerNameText->SetTextId(ownerId + "Character");
    ownerNameText->GetObject().Get<Text>()->color = col;
}

void DialogueBubble::ShowText(const std::string& text, bool instant) {
    fullText = text;
    bubbleText->text.clear();
    GetObject().SetActive(true);
    if (!std::exchange(shown, true)) {
        // Set before Show, so that a completion reported from within it still clears the flag.
        busy = true;
        bubbleEffect->Show(0);
        Sounds::Instance()->PlaySound(bubbleSound);
    } else if (instant) {
        FinishText();
    } else {
        AnimateText();
    }
}

void DialogueBubble::EffectComplete(UIBaseEffect&) {
    busy = false;
    // The bubble may have been hidden while it popped in.
    if (GetObject().IsShown()) AnimateText();
}

void DialogueBubble::AnimateText() {
    animatingText = true;
    // Two typewriters would write over each other's text.
    typewriter.Stop();
    typewriter = StartCoroutine(TypeText());
    Sounds::Instance()->PlaySound(talkSound, The<Random>().Range(0, talkVariations));
}

Coroutine DialogueBubble::TypeText() {
    // Cut by code points, as a cut inside one would leave broken UTF-8: "né" is three bytes but
    // two steps. The wait follows the last one too, so 40 of them take at least 1.2 s at 0.03 each
    // before the line counts as whole.
    const std::u32string characters = DecodeUtf8(fullText);
    for (std::size_t typed = 1; typed <= characters.size(); ++typed) {
        bubbleText->text = EncodeUtf8(characters.substr(0, typed));
        co_await Seconds(typingSpeed);
    }
    animatingText = false;
    wholeAt = The<Clock>().Now();
}

void DialogueBubble::FinishText() {
    if (!shown) return;
    typewriter.Stop();
    bubbleText->text = fullText;
    animatingText = false;
    wholeAt = The<Clock>().Now();
}

double DialogueBubble::SecondsWhole() const {
    // Has a meaning only once typing has ended, since until then wholeAt belongs to an earlier
    // line; Dialogue asks IsTyping first.
    return The<Clock>().Now() - wholeAt;
}

void DialogueBubble::Hide() {
    shown = false;
    GetObject().SetActive(false);
}

}  // namespace orvex
