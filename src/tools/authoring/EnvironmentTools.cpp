/*
 * Swaps the base and background pieces of a room for those of a chosen theme. The themes sit in
 * one shared static list, and four static indices pick a theme and a piece for each of the two. A
 * setter changes the indices, and an update method turns them into a template and instances it for
 * the tagged holder. LoadThemes has to run first: while the list is empty, setters and updates
 * return without touching the scene. GetEnvironmentIds goes the other way, from the pieces in the
 * scene to the indices.
 */
#include "tools/authoring/EnvironmentTools.h"

#include "core/settings/ThemeSettings.h"
#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/scene/Scenes.h"
#include "levels/props/SceneUtilities.h"
#include "tools/authoring/AuthoringLog.h"

namespace orvex {

using namespace engine;

namespace {

// Hidden objects are searched too, and the first match wins when several carry the tag.
Object* Tagged(std::string_view tag) {
    for (Object* object : The<Scenes>().Objects(Hidden::Include)) {
        if (object->tag == tag) return object;
    }
    return nullptr;
}

Ref<Object> CurrentOf(std::string_view tag) {
    const Object* tagged = Tagged(tag);
    const auto* holder = tagged ? tagged->Get<EnvironmentHolder>() : nullptr;
    return holder ? holder->currentObject : nullptr;
}

}  // namespace

void EnvironmentTools::LoadThemes() {
    themeSettings.clear();
    try {
        for (const std::string& address : The<Assets>().Labelled(THEMES_LABEL))
            themeSettings.push_back(The<Assets>().Load<ThemeSettings>(address));
    } catch (const ContentError& error) {
        // A failure part way also drops the themes already loaded, so the list is either whole or
        // empty.
        themeSettings.clear();
        AuthoringLog::Write(error.what());
    }
}

void EnvironmentTools::GetEnvironmentIds() {
    if (themeSettings.empty()) return;
    currentBase = CurrentOf(BASE_TAG);
    currentBackground = CurrentOf(BACKGROUND_TAG);
    // Base and background are looked up apart, as they may come from different themes. Without a
    // match the ids keep their former values; when two themes have a piece of the same name, the
    // earlier theme wins.
    for (int theme = 0; theme < std::ssize(themeSettings); ++theme) {
        if (FindEnvironmentId(themeSettings[theme]->bases, currentBase.Get(), baseId)) {
            baseThemeId = theme;
            break;
        }
    }
    for (int theme = 0; theme < std::ssize(themeSettings); ++theme) {
        if (FindEnvironmentId(themeSettings[theme]->backgrounds, currentBackground.Get(), backgroundId)) {
            backgroundThemeId = theme;
            break;
        }
    }
}

bool EnvironmentTools::FindEnvironmentId(const std::vector<Asset<Template>>& environments, const Object* current,
                                         int& index) {
    if (!current) return false;
    for (int i = 0; i < std::ssize(environments); ++i) {
        // An instance is recognised by its template's name, so a piece renamed in the scene is not
        // found.
        if (environments[i] && environments[i]->Name() == current->name) {
            index = i;
            return true;
        }
    }
    return false;
}

void EnvironmentTools::SetBaseTheme(int theme) {
    // Choosing the current theme again returns early, which keeps the piece picked in it; a new
    // theme starts at its piece 0.
    if (themeSettings.empty() || theme == baseThemeId) return;
    baseThemeId = theme;
    baseId = 0;
    UpdateBase();
}

void EnvironmentTools::SetBackgroundTheme(int theme) {
    if (themeSettings.empty() || theme == backgroundThemeId) return;
    backgroundThemeId = theme;
    backgroundId = 0;
    UpdateBackground();
}

void EnvironmentTools::UpdateBase() {
    const auto* bases = GetBases();
    if (bases && baseId >= 0 && baseId < std::ssize(*bases)) UpdateEnvironment(BASE_TAG, *(*bases)[baseId]);
}

void EnvironmentTools::UpdateBackground() {
    const auto* backgrounds = GetBackgrounds();
    if (backgrounds && backgroundId >= 0 && backgroundId < std::ssize(*backgrounds))
        UpdateEnvironment(BACKGROUND_TAG, *(*backgrounds)[backgroundId]);
}

void EnvironmentTools::UpdateEnvironment(std::string_view tag, const Template& environment) {
    if (themeSettings.empty()) return;
    Object* tagged = Tagged(tag);
    auto* holder = tagged ? tagged->Get<EnvironmentHolder>() : nullptr;
    if (!holder) return;
    Object& made = environment.Instantiate(tagged);
    holder->SetObject(&made);
    (tag == BASE_TAG ? currentBase : currentBackground) = &made;
}

void EnvironmentTools::SetRandomEnvironment(int themeId) {
    if (themeSettings.empty() || themeId < 0 || themeId >= std::ssize(themeSettings)) return;
    baseThemeId = backgroundThemeId = themeId;
    const ThemeSettings& theme = *themeSettings[themeId];
    Random& random = The<Random>();
    // A theme without backgrounds leaves backgroundId alone; UpdateBackground then sees an empty
    // list and places nothing. Bases work alike.
    if (!theme.backgrounds.empty()) backgroundId = random.Range(0, int(theme.backgrounds.size()));
    if (!theme.bases.empty()) baseId = random.Range(0, int(theme.bases.size()));
    UpdateBackground();
    UpdateBase();
}

const std::vector<Asset<Template>>* EnvironmentTools::GetBases() {
    return baseThemeId >= 0 && baseThemeId < std::ssize(themeSettings) ? &themeSettings[baseThemeId]->bases : nullptr;
}

const std::vector<Asset<Template>>* EnvironmentTools::GetBackgrounds() {
    return backgroundThemeId >= 0 && backgroundThemeId < std::ssize(themeSettings)
               ? &themeSettings[backgroundThemeId]->backgrounds
               : nullptr;
}

}  // namespace orvex
