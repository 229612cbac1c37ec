#pragma once

#include "ui/framework/Window.h"

namespace orvex {

class Setting;

/// Quality, sound, music, vibrations and language. A change applies at once, and is saved when the window closes.
class SettingsWindow : public Window {
public:
    static void Describe(engine::Class<SettingsWindow>& c);

    static constexpr std::string_view qualityButton = "Quality";
    static constexpr std::string_view soundButton = "Sound";
    static constexpr std::string_view musicButton = "Music";
    static constexpr std::string_view vibrationsButton = "Vibrations";
    static constexpr std::string_view languageButton = "Language";
    /// The options of the rows that are on or off.
    static constexpr int offValue = 0;
    static constexpr int onValue = 1;

    /// Also applies the saved volumes.
    void Init(IUIParent* newParent) override;
    void Open(float delay = 0) override;
    void Close() override;

    /// Steps through the languages by `toAdd`, round from either end, and switches to the one it comes to.
    void ChangeLanguage(int toAdd);

protected:
    void HandleButton(std::string_view buttonName) override;

private:
    void LoadSettings();
    void OnLanguageSet();
    void UpdateQuality();
    void UpdateSound();
    void UpdateMusic();
    void UpdateVibrations();
    void UpdateLanguage();

    engine::Ref<Setting> qualitySetting;
    engine::Ref<Setting> soundSetting;
    engine::Ref<Setting> musicSetting;
    engine::Ref<Setting> vibrationsSetting;
    engine::Ref<Setting> languageSetting;
};

}  // namespace orvex
