/*
 * Connects the rows of the settings window to the saved model and to the services that apply each
 * value. Init fills the music and language options and loads sound, music and vibrations; quality
 * and language are read at each opening. A button moves its row on, and the matching Update method
 * then takes the row's position, stores the value or applies it. Close saves what was changed.
 */
#include "ui/windows/SettingsWindow.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/OrvexUtils.h"
#include "core/flow/Game.h"
#include "core/save/Model.h"
#include "core/save/Persistence.h"
#include "core/services/Quality.h"
#include "core/services/Sounds.h"
#include "core/settings/Language.h"
#include "engine/scene/Class.h"
#include "ui/windows/Setting.h"

namespace orvex {

using namespace engine;

namespace {

constexpr std::array musicVolumes{0.f, 0.25f, 0.5f, 0.75f, 1.f};

int NearestVolume(float volume) {
    const auto distance = [volume](float option) { return std::abs(option - volume); };
    return static_cast<int>(std::ranges::min_element(musicVolumes, {}, distance) - musicVolumes.begin());
}

const std::vector<LanguageSetting>& Languages() {
    return Game::Instance()->gameSettings->languages;
}

// An unknown name falls back to the default language. If that isn't listed either, the result is
// the number of languages, which SetOption clamps to the last row.
int PositionOfLanguage(std::string_view name) {
    auto found = std::ranges::find(Languages(), name, &LanguageSetting::name);
    if (found == Languages().end())
        found = std::ranges::find(Languages(), Language::DEFAULT_LANGUAGE, &LanguageSetting::name);
    return static_cast<int>(found - Languages().begin());
}

}  // namespace

ENGINE_CLASS(SettingsWindow);
void SettingsWindow::Describe(Class<SettingsWindow>& c) {
    c.Base<Window>()
        .Field("qualitySetting", &SettingsWindow::qualitySetting)
        .Field("soundSetting", &SettingsWindow::soundSetting)
        .Field("musicSetting", &SettingsWindow::musicSetting)
        .Field("vibrationsSetting", &SettingsWindow::vibrationsSetting)
        .Field("languageSetting", &SettingsWindow::languageSetting);
}

void SettingsWindow::Init(IUIParent* newParent) {
    Window::Init(newParent);
    // A row's position doubles as the index into musicVolumes, so both must keep the same order.
    // The step 0.25 reads 25%.
    for (const float volume : musicVolumes) musicSetting->optionTexts.push_back(fmt::format("{}%", volume * 100));
    for (const LanguageSetting& language : Languages()) {
        // Each in its own words, so that a player can find their own among languages they can't read.
        languageSetting->optionTexts.push_back(language.ownName.empty() ? OrvexUtils::SplitCamelCase(language.name)
                                                                        : language.ownName);
    }
    // Comes after the options are filled, because SetOption clamps to those that exist.
    LoadSettings();
    Language::OnLanguageSet.Add(this, &SettingsWindow::OnLanguageSet);
}

void SettingsWindow::LoadSettings() {
    soundSetting->SetOption(Model::GetData(Model::SOUND) ? onValue : offValue);
    musicSetting->SetOption(NearestVolume(Model::GetData(Model::MUSIC)));
    vibrationsSetting->SetOption(Model::GetData(Model::VIBRATIONS) ? onValue : offValue);
    // Hands the loaded values to the sound service. It also writes them back, so a saved volume
    // between two steps is replaced by the nearest one.
    UpdateSound();
    UpdateMusic();
}

void SettingsWindow::OnLanguageSet() {
    // Labels and keyed options are looked up anew; the chosen positions stay as they are.
    for (const Ref<Setting>& row : {qualitySetting, soundSetting, musicSetting, vibrationsSetting, languageSetting}) {
        row->UpdateText();
    }
}

void SettingsWindow::Open(float delay) {
    qualitySetting->SetOption(Model::GetData(Model::QUALITY_LEVEL));
    languageSetting->SetOption(PositionOfLanguage(Model::GetData(Model::LANGUAGE)));
    Window::Open(delay);
}

void SettingsWindow::Close() {
    // Tested before the base class closes the window, so that closing one that isn't open saves
    // nothing.
    if (isOpen) Persistence::Save();
    Window::Close();
}

void SettingsWindow::HandleButton(std::string_view buttonName) {
    if (buttonName == qualityButton) {
        qualitySetting->Toggle();
        UpdateQuality();
    } else if (buttonName == soundButton) {
        soundSetting->Toggle();
        UpdateSound();
    } else if (buttonName == musicButton) {
        musicSetting->Toggle();
        UpdateMusic();
    } else if (buttonName == vibrationsButton) {
        vibrationsSetting->Toggle();
        UpdateVibrations();
    } else if (buttonName == languageButton) {
        ChangeLanguage(1);
    }
}

void SettingsWindow::ChangeLanguage(int toAdd) {
    const int count = static_cast<int>(languageSetting->optionTexts.size());
    if (count == 0) return;
    // The remainder keeps the sign in C++, so the count is added to allow steps backwards: with 5
    // languages, 0 - 1 gives (-1 + 5) % 5 = 4, and 4 + 1 gives 0.
    languageSetting->SetOption(((languageSetting->Value() + toAdd) % count + count) % count);
    UpdateLanguage();
}

void SettingsWindow::UpdateQuality() {
    // UpdateQuality is given no level, so the new one is stored before the call.
    Model::SetData(Model::QUALITY_LEVEL, qualitySetting->Value(), false);
    Quality::Instance()->UpdateQuality();
}

void SettingsWindow::UpdateSound() {
    const bool on = soundSetting->Value() == onValue;
    Sounds::Instance()->SetSfxVolume(on ? 1 : 0);
    Model::SetData(Model::SOUND, on, false);
}

void SettingsWindow::UpdateMusic() {
    const float volume = musicVolumes[musicSetting->Value()];
    Sounds::Instance()->SetMusicVolume(volume);
    Model::SetData(Model::MUSIC, volume, false);
}

void SettingsWindow::UpdateVibrations() {
    Model::SetData(Model::VIBRATIONS, vibrationsSetting->Value() == onValue, false);
}

void SettingsWindow::UpdateLanguage() {
    // Relies on the options having been filled from the same list in the same order. The language
    // is set by its name in the settings, not by the text that the row shows.
    Language::SetLanguage(Languages()[languageSetting->Value()].name);
}

}  // namespace orvex
