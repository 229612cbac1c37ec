#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace orvex {

class LocalizedText;
struct AchievementLine;

/// One line of the achievements list: its name, how it is earned, and a tick once it is. One still to earn is dimmed.
class AchievementRow : public engine::Component {
public:
    static void Describe(engine::Class<AchievementRow>& c);

    /// How bright a row still to earn is.
    static constexpr float unearnedAlpha = 0.5f;

    void Show(const AchievementLine& line);
    bool IsEarned() const { return earned; }

private:
    engine::Ref<LocalizedText> nameText;
    engine::Ref<LocalizedText> howToText;
    /// The tick and the warm band.
    engine::Ref<engine::Object> earnedGroup;
    /// The lock and the plain band.
    engine::Ref<engine::Object> unearnedGroup;
    engine::Ref<engine::CanvasGroup> fade;
    bool earned = false;
};

}  // namespace orvex
