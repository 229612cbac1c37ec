/*
 * Lays out a bar of sectors, sweeps a pointer between two of their boundaries and turns the place
 * where it stops into a multiplier. Create has to come first, since boundaries are shares of a
 * width that is 0 until then and the bounce needs the labels it makes. StartGame lets Update move
 * the pointer; StopGame freezes it, sets `result` and `stoppedSector`, and starts a bounce that
 * ResetBounce ends.
 */
#include "ui/hud/MultiplierGame.h"

#include <fmt/core.h>

#include "core/services/AnalyticsManager.h"
#include "core/services/Sounds.h"
#include "core/settings/RemoteConfig.h"
#include "engine/assets/Template.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/text/Text.h"
#include "engine/tween/Tween.h"

namespace orvex {

using namespace engine;

namespace {

constexpr std::string_view multiplierFormat = "<voffset=22><sub>x</sub></voffset>{0}";
constexpr float bounceSeconds = 0.3f;
constexpr float bounceGrowth = 0.2f;

}  // namespace

ENGINE_CLASS(MultiplierGame);
void MultiplierGame::Describe(Class<MultiplierGame>& c) {
    c.Field("separatorTemplate", &MultiplierGame::separatorTemplate)
        .Field("multiplierTextTemplate", &MultiplierGame::multiplierTextTemplate)
        .Field("separatorContainer", &MultiplierGame::separatorContainer)
        .Field("pointer", &MultiplierGame::pointer)
        .Field("pointerEffect", &MultiplierGame::pointerEffect)
        .Field("multiplierStartColor", &MultiplierGame::multiplierStartColor)
        .Field("multiplierEndColor", &MultiplierGame::multiplierEndColor)
        .Field("sectors", &MultiplierGame::sectors)
        .Field("minSector", &MultiplierGame::minSector)
        .Field("maxSector", &MultiplierGame::maxSector);
}

void MultiplierGame::Assemble(const Value& source) {
    // Five values in `sectors` make four sectors. With fewer than two, the colour blend in Create
    // would divide by zero; the other tests keep both turning points inside the list and in rising
    // order.
    if (SectorCount() < 2 || minSector < 0 || minSector >= maxSector || maxSector > SectorCount()) {
        source.Fail("the bar needs two sectors or more, and its pointer must turn at two of their boundaries");
    }
}

void MultiplierGame::Create() {
    if (std::exchange(created, true)) return;
    pointerSpeed = RemoteConfig::Instance()->multiplierGameSpeed;
    multipliers = RemoteConfig::Instance()->multiplierGame;
    // Fits the configured list to the bar: missing multipliers become 1 and surplus ones are
    // dropped, so each sector has an entry.
    multipliers.resize(SectorCount(), 1);
    totalWidth = separatorContainer->Size().x;

    for (int i = 0; i <= SectorCount(); ++i) Place(*separatorTemplate, Boundary(i));
    for (int i = 0; i < SectorCount(); ++i) {
        // Midway between its boundaries: at shares 0.25 and 0.5 of a bar 400 wide, the label
        // stands at 150.
        Object& label = Place(*multiplierTextTemplate, (Boundary(i) + Boundary(i + 1)) / 2);
        Text& text = *label.Get<Text>();
        text.text = fmt::format(multiplierFormat, multipliers[i]);
        // Four sectors blend at 0, 1/3, 2/3 and 1, so the last gets the end colour in full.
        text.color = Lerp(multiplierStartColor, multiplierEndColor, float(i) / float(SectorCount() - 1));
        multiplierTexts.emplace_back(&label);
    }
    Object& onTop = pointer->GetObject();
    // Moved to last place among its siblings once the bar has been filled.
    onTop.SetSiblingIndex(static_cast<int>(onTop.Parent()->Children().size()) - 1);
}

Object& MultiplierGame::Place(const Template& part, float x) const {
    Object& object = part.Instantiate(&separatorContainer->GetObject());
    object.Get<Rectangle>()->SetAnchoredPosition({x, 0});
    return object;
}

void MultiplierGame::SetState(bool flag) {
    pointer->GetObject().SetActive(flag);
    for (const Ref<Object>& label : multiplierTexts) label->SetActive(flag);
}

void MultiplierGame::StartGame() {
    gameActive = true;
    ResetGame();
    // Has to follow ResetGame, which switches the effect off.
    pointerEffect->SetActive(true);
    pointerDirection = 1;
}

void MultiplierGame::ResetGame() {
    pointerEffect->SetActive(false);
    ResetBounce();
    pointerPosition = Boundary(minSector);
}

void MultiplierGame::Update() {
    if (gameActive) {
        const float left = Boundary(minSector);
        const float right = Boundary(maxSector);
        pointerPosition =
            std::clamp(pointerPosition + pointerSpeed * pointerDirection * The<Clock>().Delta(), left, right);
        // Clamping returns the limit itself, so the exact comparison holds. With a right limit of
        // 400, a step from 395 to 404.6 lands on 400 and turns the pointer back.
        if (pointerPosition == left) pointerDirection = 1;
        if (pointerPosition == right) pointerDirection = -1;
    }
    // Runs while the game is stopped too, which is how the position set by ResetGame reaches the
    // screen.
    pointer->SetAnchoredPosition({pointerPosition, 0});
}

void MultiplierGame::StopGame() {
    gameActive = false;
    // Also sets `stoppedSector`, which the bounce and the analytics call below rely on.
    result = GetMultiplier();
    BounceResult();
    AnalyticsManager::TrackMultiplierGame(stoppedSector);
}

int MultiplierGame::GetMultiplier() {
    // A boundary belongs to the sector on its right: with boundaries every 100, position 200 gives
    // sector 2. The right end of the bar stays in the last sector.
    stoppedSector = 0;
    while (stoppedSector < SectorCount() - 1 && pointerPosition >= Boundary(stoppedSector + 1)) ++stoppedSector;
    return multipliers[stoppedSector];
}

void MultiplierGame::BounceResult() {
    Animate(*this)
        .Value(0.f, 1.f, bounceSeconds, [this](float progress) { Bounce(progress); })
        .Ease(TweenEase::easeInOutSine)
        .PingPong();
}

void MultiplierGame::ResetBounce() {
    CancelTweens(GetObject());
    // A cancelled bounce can leave a label at any size in between, so all of them are put back.
    for (const Ref<Object>& label : multiplierTexts) label->SetLocalScale(Vec3(1));
    pointer->GetObject().SetLocalScale(Vec3(1));
}

void MultiplierGame::Bounce(float progress) {
    // Swings between 1 and 1.2 times the normal size; the sound comes at the peak.
    const Vec3 scale(1 + bounceGrowth * progress);
    multiplierTexts[stoppedSector]->SetLocalScale(scale);
    pointer->GetObject().SetLocalScale(scale);
    if (progress == 1) Sounds::Instance()->PlaySound("buttonFocus");
}

}  // namespace orvex
