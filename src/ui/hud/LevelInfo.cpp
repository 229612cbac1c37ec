/*
 * Shows a bubble about the level's help, its batteries, its fragment or the last two together, and
 * hides it again after a while. `ShowLevelInfo` reads the collector's count and the fragment's
 * fields afresh each time, lays the bubble out for the requested state and restarts the timer that
 * leads to `HideLevelInfo`. `Init` has to run before that, as it creates the effect and records
 * the text group's normal size.
 */
#include "ui/hud/LevelInfo.h"

#include <fmt/core.h>

#include "engine/canvas/Image.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "ui/framework/LocalizedText.h"
#include "ui/framework/UIBaseEffect.h"
#include "ui/hud/Collector.h"

namespace orvex {

using namespace engine;

namespace {

// Indexed by `State`, so the order has to follow that enum.
constexpr float bubbleStateWidths[] = {970, 545, 970, 1090};
constexpr Color silhouette{0, 0, 0, 0.68f};

// With the batteries beside it, a fragment's name needs a wider bubble and everything a little smaller.
constexpr float fullExtraWidth = 270;
constexpr Vec2 fullTextGroupFactor{0.7f, 0.9f};
constexpr float fullBatteriesScale = 0.8f;

}  // namespace

ENGINE_CLASS(LevelInfo);
void LevelInfo::Describe(Class<LevelInfo>& c) {
    c.Base<Element>()
        .Field("collector", &LevelInfo::collector)
        .Field("helpGroup", &LevelInfo::helpGroup)
        .Field("batteriesGroup", &LevelInfo::batteriesGroup)
        .Field("batteries", &LevelInfo::batteries)
        .Field("batteriesText", &LevelInfo::batteriesText)
        .Field("fragmentGroup", &LevelInfo::fragmentGroup)
        .Field("fragmentIcon", &LevelInfo::fragmentIcon)
        .Field("fragmentFoundTextGroup", &LevelInfo::fragmentFoundTextGroup)
        .Field("fragmentTypeText", &LevelInfo::fragmentTypeText)
        .Field("fragmentNameText", &LevelInfo::fragmentNameText)
        .Field("notFoundText", &LevelInfo::notFoundText)
        .Field("autoHideInfoDelay", &LevelInfo::autoHideInfoDelay);
}

void LevelInfo::Init() {
    infoEffect = &GetObject().GetOrAdd<UIBaseEffect>();
    infoEffect->Init();
    infoEffect->ResetEffect();
    // Kept so that later layouts start from the original size and not from one already reduced.
    foundTextGroupSize = fragmentFoundTextGroup->Size();
}

void LevelInfo::SetFragmentTexture(Asset<Texture> texture) {
    fragmentIcon->texture = std::move(texture);
}

void LevelInfo::ShowLevelInfo(State state) {
    const bool full = state == State::Full;
    // Only a found fragment has a name to fit in beside the batteries; "not found" needs no extra
    // room.
    const bool crowded = full && fragmentCollected;
    helpGroup->SetActive(state == State::Help);
    batteriesGroup->SetActive(full || state == State::Batteries);
    fragmentGroup->SetActive(full || state == State::Fragment);
    UpdateFramentInfo();
    UpdateBatteryInfo();

    GetRectangle().SetWidth(bubbleStateWidths[static_cast<int>(state)] + (crowded ? fullExtraWidth : 0));
    // Computed from the recorded size, so repeated calls don't shrink it further: a group of 400
    // by 100 becomes 280 by 90 every time, and returns to 400 by 100 in the other states.
    fragmentFoundTextGroup->SetSize(crowded ? foundTextGroupSize * fullTextGroupFactor : foundTextGroupSize);
    batteriesGroup->SetLocalScale(Vec3(full ? fullBatteriesScale : 1));
    for (const Ref<LocalizedText>& text : {fragmentTypeText, fragmentNameText}) {
        text->TextComponent()->align = crowded ? TextAlign::Left : TextAlign::Center;
    }

    currentInfoShown = state;
    infoShown = true;
    infoEffect->Show();
    // A timer left from an earlier bubble would hide this one too soon, so each call starts the
    // full delay again.
    CancelCall("HideLevelInfo");
    CallLater("HideLevelInfo", autoHideInfoDelay, [this] { HideLevelInfo(); });
}

void LevelInfo::HideLevelInfo() {
    infoEffect->ResetEffect();
    infoShown = false;
}

void LevelInfo::UpdateFramentInfo() {
    const std::string word = Language::GetText(isArtefact ? "artefact" : "fragment");
    notFoundText->GetObject().SetActive(!fragmentCollected);
    fragmentFoundTextGroup->GetObject().SetActive(fragmentCollected);
    // Until it is found, the fragment shows only as a dark, partly transparent shape of its
    // picture.
    fragmentIcon->color = fragmentCollected ? colors::white : silhouette;
    if (fragmentCollected) {
        fragmentTypeText->SetText(word + " " + Language::GetText("found"));
        // The fragment's id doubles as the key of its translated name.
        fragmentNameText->SetTextId(fragmentId);
    } else {
        notFoundText->SetText(word + "\n" + Language::GetText("notFound"));
    }
}

void LevelInfo::UpdateBatteryInfo() {
    // The first icons light up, one per battery: with 2 collected and 3 icons, the first two are
    // on and the text reads "2/3". The number of icons is also the total shown.
    for (int i = 0; i < std::ssize(batteries); ++i) batteries[i]->SetActive(i < collector->collectedBatteries);
    batteriesText->SetText(fmt::format("{}/{}", collector->collectedBatteries, batteries.size()));
}

}  // namespace orvex
