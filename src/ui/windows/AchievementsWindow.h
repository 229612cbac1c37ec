#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "ui/framework/Window.h"

namespace engine {
class Rectangle;
class ScrollView;
class Template;
}  // namespace engine

namespace orvex {

class AchievementRow;
class LocalizedText;

/// The plain list of achievements, for a games service that has no screen of its own: every one the game reports,
/// with how it is earned, the earned ones bright and ticked. It opens at the top of the list.
class AchievementsWindow : public Window {
public:
    static void Describe(engine::Class<AchievementsWindow>& c);

    /// The ids that the service holds as earned, for the next opening.
    void SetEarned(std::vector<std::string> ids) { earned = std::move(ids); }

    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;

private:
    engine::Ref<engine::Rectangle> rowsContent;
    engine::Asset<engine::Template> rowTemplate;
    engine::Ref<engine::ScrollView> list;
    /// "3 of 11 earned".
    engine::Ref<LocalizedText> countText;

    std::vector<engine::Ref<AchievementRow>> rows;
    std::vector<std::string> earned;
};

}  // namespace orvex
