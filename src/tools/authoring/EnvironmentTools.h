#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Ref.h"

namespace engine {
class Light;
class Object;
class Template;
}  // namespace engine

namespace orvex {

struct ThemeSettings;

/// Dresses a room in a theme: the base that it stands on and the background round it, each an environment piece that
/// the objects tagged "Base" and "Background" hold.
class EnvironmentTools {
public:
    static constexpr std::string_view BASE_TAG = "Base";
    static constexpr std::string_view BACKGROUND_TAG = "Background";
    /// The label of Settings/Labels.yaml that lists the themes, in their order.
    static constexpr std::string_view THEMES_LABEL = "Themes";

    static inline engine::Ref<engine::Object> currentBase;
    static inline engine::Ref<engine::Object> currentBackground;
    static inline int baseId = 0;
    static inline int backgroundId = 0;
    static inline int baseThemeId = 0;
    static inline int backgroundThemeId = 0;
    static inline engine::Ref<engine::Light> mainLight;
    static inline std::vector<engine::Asset<ThemeSettings>> themeSettings;

    static const std::vector<engine::Asset<ThemeSettings>>& Themes() { return themeSettings; }
    static void LoadThemes();
    /// Which theme and piece the room's base and background are now.
    static void GetEnvironmentIds();
    static bool FindEnvironmentId(const std::vector<engine::Asset<engine::Template>>& environments,
                                  const engine::Object* current, int& index);
    static void SetBaseTheme(int theme);
    static void SetBackgroundTheme(int theme);
    static void UpdateBase();
    static void UpdateBackground();
    static void UpdateEnvironment(std::string_view tag, const engine::Template& environment);
    static void SetRandomEnvironment(int themeId);

private:
    static const std::vector<engine::Asset<engine::Template>>* GetBases();
    static const std::vector<engine::Asset<engine::Template>>* GetBackgrounds();
};

}  // namespace orvex
