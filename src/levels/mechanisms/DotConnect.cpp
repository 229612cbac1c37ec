#include "levels/mechanisms/DotConnect.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/pieces/Touchable.h"
#include "core/services/Sounds.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "levels/targets/LookBehaviours.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float sameCell = 1e-10f;

bool IsNeighbour(const Dot& a, const Dot& b) {
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const Vec2 gap = b.gridPos - (a.gridPos + Vec2(i, j));
            if (glm::dot(gap, gap) < sameCell) return true;
        }
    }
    return false;
}

/// How many dots from the start of the chain follow `order`.
std::size_t RightSoFar(const std::vector<Ref<Dot>>& chain, const auto& order) {
    const auto idOf = [](const Ref<Dot>& dot) { return dot->id; };
    return std::ranges::mismatch(chain, order, {}, idOf).in1 - chain.begin();
}

}  // namespace

ENGINE_CLASS(Dot);
void Dot::Describe(Class<Dot>& c) {
    c.Field("gridPos", &Dot::gridPos);
}

ENGINE_CLASS(DotConnect);
void DotConnect::Describe(Class<DotConnect>& c) {
    c.Base<Mechanism>()
        .Field("connectionPrefab", &DotConnect::connectionPrefab)
        .Field("hintSeen", &DotConnect::hintSeen)
        .Field("dots", &DotConnect::dots)
        .Field("correctOrder", &DotConnect::correctOrder)
        .Field("dotOnColor", &DotConnect::dotOnColor)
        .Field("dotOffColor", &DotConnect::dotOffColor)
        .Field("lineColor", &DotConnect::lineColor)
        .Field("soundOnClick", &DotConnect::soundOnClick)
        .Field("soundOnConnect", &DotConnect::soundOnConnect)
        .Callable("DotClicked", &DotConnect::DotClicked)
        .Callable("HintSeen", &DotConnect::HintSeen)
        .Callable("Skip", &DotConnect::Skip);
}

void DotConnect::Assemble(const Value& source) {
    if (!connectionPrefab) source.Fail("it needs a connectionPrefab");
    if (correctOrder.empty()) source.Fail("it needs a correctOrder");
    for (const int id : correctOrder) {
        if (id < 0 || id >= std::ssize(dots)) source.Fail(fmt::format("its correctOrder has {}, which is no dot", id));
    }
    for (const Ref<Dot>& dot : dots) {
        const Touchable* touchable = dot ? dot->GetObject().Get<Touchable>() : nullptr;
        if (!touchable) source.Fail("each of its dots needs a Touchable");
        // A dot must take a second tap, which cuts the chain back.
        if (touchable->disableOnTouch) source.Fail("its dots' Touchables need disableOnTouch: false");
    }
}

void DotConnect::Init() {
    Mechanism::Init();
    for (int id = 0; id < std::ssize(dots); ++id) {
        Dot& dot = *dots[id];
        dot.id = id;
        const Ref<Touchable> touchable = dotTouchables.emplace_back(dot.GetObject().Get<Touchable>());
        dotStyles.emplace_back(&dot.GetObject().GetOrAdd<StyleBehaviour>());
        Wire(*touchable, ActionEventType::PointerUp, "DotClicked", {.objectArgument = dots[id]});
        touchable->EnableHint(false);
    }
}

void DotConnect::DotClicked(Ref<Dot> dot) {
    if (!dot) return;
    const auto found = std::ranges::find(clickedDotsOrder, dot);
    if (found == clickedDotsOrder.end()) {
        if (!clickedDotsOrder.empty() && !IsNeighbour(*clickedDotsOrder.back(), *dot)) return;
        clickedDotsOrder.push_back(dot);
        Light(*dot, true);
    } else {
        for (auto cut = found; cut != clickedDotsOrder.end(); ++cut) Light(**cut, false);
        clickedDotsOrder.erase(found, clickedDotsOrder.end());
    }
    DrawLines();
    if (IsSolved()) Finish();
    Sounds::Instance()->PlaySound(soundOnClick);
}

void DotConnect::Skip() {
    const auto isLive = [](const Ref<Touchable>& touchable) { return touchable->isEnabled; };
    if (IsSolved() || !std::ranges::all_of(dotTouchables, isLive)) return;
    for (const Ref<Dot>& dot : clickedDotsOrder) Light(*dot, false);
    clickedDotsOrder.clear();
    for (const int id : correctOrder) {
        clickedDotsOrder.push_back(dots[id]);
        Light(*dots[id], true);
    }
    DrawLines();
    Finish();
    Sounds::Instance()->PlaySound(soundOnClick);
}

Ref<BaseComponent> DotConnect::HintPiece() const {
    if (IsSolved()) return {};
    const std::size_t forwards = RightSoFar(clickedDotsOrder, correctOrder);
    const std::size_t backwards = RightSoFar(clickedDotsOrder, correctOrder | std::views::reverse);
    const std::size_t right = std::max(forwards, backwards);
    if (right < clickedDotsOrder.size()) return dotTouchables[clickedDotsOrder[right]->id];
    // Either way round will do: the chain goes on the way that it has begun.
    const int next = backwards > forwards ? correctOrder[correctOrder.size() - 1 - right] : correctOrder[right];
    return dotTouchables[next];
}

void DotConnect::Finish() {
    for (const Ref<Touchable>& touchable : dotTouchables) touchable->Enable(false);
    DispatchAction(ActionEventType::Action);
}

void DotConnect::Light(const Dot& dot, bool on) const {
    StyleBehaviour& style = *dotStyles[dot.id];
    CancelTweens(style.GetObject());
    style.ChangeToColor(std::string(MaterialStyle::colorId), on ? dotOnColor : dotOffColor, fadeSeconds);
}

void DotConnect::DrawLines() {
    for (const Ref<LineRenderer>& line : linePool) line->GetObject().SetActive(false);
    for (int i = 0; i + 1 < std::ssize(clickedDotsOrder); ++i) {
        const Object& from = clickedDotsOrder[i]->GetObject();
        const Vec3 to = clickedDotsOrder[i + 1]->GetObject().Position();
        const auto hidden =
            std::ranges::find_if(linePool, [](const Ref<LineRenderer>& line) { return !line->GetObject().IsActive(); });
        LineRenderer& line =
            hidden != linePool.end()
                ? **hidden
                : *linePool.emplace_back(connectionPrefab->GetObject().Clone(from.Parent()).Get<LineRenderer>());
        Object& object = line.GetObject();
        object.SetPosition(from.Position());
        // The template's first point stays where it was drawn.
        if (line.points.size() < 2) line.points.resize(2);
        line.points[1] = object.ToLocal(to);
        line.startColor = line.endColor = lineColor;
        object.SetActive(true);
        Sounds::Instance()->PlaySound(soundOnConnect);
    }
}

bool DotConnect::IsSolved() const {
    const auto idOf = [](const Ref<Dot>& dot) { return dot->id; };
    return std::ranges::equal(clickedDotsOrder, correctOrder, {}, idOf) ||
           std::ranges::equal(clickedDotsOrder | std::views::reverse, correctOrder, {}, idOf);
}

}  // namespace orvex
