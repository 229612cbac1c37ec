#pragma once

#include <string>

#include "core/services/Sound.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "ui/framework/UIBaseEffect.h"

namespace engine {
class Text;
}

namespace orvex {

class LocalizedText;
class UIBubbleEffect;

/// One speaker's speech bubble. It pops in, and then types its line.
class DialogueBubble : public engine::Component, public IEffectListener {
public:
    static void Describe(engine::Class<DialogueBubble>& c);

    void Init();
    /// Shows that character's name, in that colour.
    void SetSettings(const std::string& ownerId, engine::Color col);

    /// `instant` leaves out the typing, if the bubble is up already.
    void ShowText(const std::string& text, bool instant);
    /// Shows the whole line at once.
    void FinishText();
    void Hide();

    /// It is popping in.
    bool IsBusy() const { return busy; }
    bool IsTyping() const { return animatingText; }
    /// Seconds since the line stood whole, typed out or finished by a tap.
    double SecondsWhole() const;

    void EffectComplete(UIBaseEffect& effect) override;

private:
    void AnimateText();
    engine::Coroutine TypeText();

    engine::Ref<LocalizedText> ownerNameText;
    engine::Ref<engine::Text> bubbleText;
    engine::Ref<UIBubbleEffect> bubbleEffect;
    Sound bubbleSound;
    Sound talkSound;
    /// Seconds for each character.
    float typingSpeed = 0.03f;

    std::string fullText;
    engine::Routine typewriter;
    bool animatingText = false;
    double wholeAt = 0;
    bool shown = false;
    bool busy = false;
};

}  // namespace orvex
