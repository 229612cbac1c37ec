#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/canvas/Element.h"

namespace engine {
class Picture;
class Texture;
}  // namespace engine

namespace orvex {

class Collector;
class LocalizedText;
class UIBaseEffect;

/// The speech bubble of the HUD's robot: what has been found in the level so far, or the offer of a hint. It hides
/// itself after a moment.
class LevelInfo : public engine::Element {
public:
    static void Describe(engine::Class<LevelInfo>& c);

    enum class State { Fragment, Batteries, Full, Help };

    void Init();
    /// In place of whatever it shows.
    void ShowLevelInfo(State state);
    /// At once.
    void HideLevelInfo();
    void SetFragmentTexture(engine::Asset<engine::Texture> texture);
    bool IsShown() const { return infoShown; }
    bool Shows(State state) const { return infoShown && currentInfoShown == state; }

    /// The key of the fragment's name.
    std::string fragmentId;
    /// The fragment is the base of an artefact.
    bool isArtefact = false;
    bool fragmentCollected = false;

private:
    void UpdateFramentInfo();
    void UpdateBatteryInfo();

    engine::Ref<Collector> collector;
    engine::Ref<engine::Object> helpGroup;
    engine::Ref<engine::Object> batteriesGroup;
    std::vector<engine::Ref<engine::Object>> batteries;
    engine::Ref<LocalizedText> batteriesText;
    engine::Ref<engine::Object> fragmentGroup;
    engine::Ref<engine::Picture> fragmentIcon;
    engine::Ref<engine::Rectangle> fragmentFoundTextGroup;
    engine::Ref<LocalizedText> fragmentTypeText;
    engine::Ref<LocalizedText> fragmentNameText;
    engine::Ref<LocalizedText> notFoundText;
    float autoHideInfoDelay = 3;

    engine::Ref<UIBaseEffect> infoEffect;
    engine::Vec2 foundTextGroupSize{0};
    bool infoShown = false;
    State currentInfoShown = State::Fragment;
};

}  // namespace orvex
