/*
 * Makes one row per achievement in `Init` and fills the same rows again on each `Open`. Each line
 * carries all that its row shows, so lines and rows are paired by index alone. Ids given to
 * `SetEarned` while the window is open show at the next `Open`.
 */
#include "ui/windows/AchievementsWindow.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/services/Achievements.h"
#include "core/settings/Language.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Rectangle.h"
#include "engine/canvas/ScrollView.h"
#include "engine/scene/Class.h"
#include "engine/scene/Object.h"
#include "ui/framework/LocalizedText.h"
#include "ui/windows/AchievementRow.h"

namespace orvex {

using namespace engine;

namespace {

/// The list's top shows first.
constexpr Vec2 listTop{0, 1};

}  // namespace

ENGINE_CLASS(AchievementsWindow);
void AchievementsWindow::Describe(Class<AchievementsWindow>& c) {
    c.Base<Window>();
    c.Field("rowsContent", &AchievementsWindow::rowsContent).Required();
    c.Field("rowTemplate", &AchievementsWindow::rowTemplate).Required();
    c.Field("list", &AchievementsWindow::list).Required();
    c.Field("countText", &AchievementsWindow::countText).Required();
}

void AchievementsWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // The game reports the same achievements all its life, so the rows are made once.
    for (const AchievementInfo& info : Achievements::All()) {
        Object& made = rowTemplate->Instantiate(&rowsContent->GetObject());
        made.name = info.id;
        auto* row = made.Get<AchievementRow>();
        // Stops a wrong template here, before `Open` would call `Show` on a null row.
        if (!row) throw std::runtime_error("an achievement row's template has no AchievementRow");
        rows.emplace_back(row);
    }
}

void AchievementsWindow::Open(float delay) {
    const std::vector<AchievementLine> lines = Achievements::List(earned);
    // Stops at the shorter of the two lists.
    for (std::size_t i = 0; i < lines.size() && i < rows.size(); ++i) rows[i]->Show(lines[i]);
    const auto count = std::ranges::count_if(lines, &AchievementLine::earned);
    // The pattern comes from the language's texts, so it can't be checked at compile time; it gets
    // the earned count first, then the total.
    countText->SetText(fmt::format(fmt::runtime(Language::GetText("achievementsEarned")), count, lines.size()));
    Window::Open(delay);
    // The scroll position is relative to the content's height, so the rows are laid out before the
    // list is put at its top.
    if (auto* layout = rowsContent->GetObject().Get<Layout>()) layout->Rebuild();
    list->SetNormalizedPosition(listTop);
}

}  // namespace orvex
