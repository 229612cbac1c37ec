/*
 * Places a chapter's cards, draws the lines between them and glides the cards to new places when
 * one is selected. ButtonSpawned has to register the cards before Init, which fixes their places
 * and spawns the lines. CardSelected then computes targets through ChapterLayout, and Update moves
 * the cards towards them. Until Init has succeeded, `placed` keeps both of these idle.
 */
#include "ui/map/ChapterUI.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rectangle.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "ui/framework/UIManager.h"
#include "ui/map/LevelCard.h"
#include "ui/map/LinerendererUI.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float alternativeLineOffset = 10;
constexpr float glowWidth = 250;
constexpr float glowAlpha = 0.3f;
constexpr float pushedCardGap = 44;
/// However tall the page, the cards spread no further apart than this.
constexpr float mostSpread = 1.5f;
/// Cards spread apart also grow, by this share of the spread.
constexpr float growthBySpread = 1.f / 3;

}  // namespace

ENGINE_CLASS(ChapterUI);
void ChapterUI::Describe(Class<ChapterUI>& c) {
    c.Field("levelPositions", &ChapterUI::levelPositions)
        .Field("levelConnection", &ChapterUI::levelConnection)
        .Field("regularConnection", &ChapterUI::regularConnection)
        .Field("alternativeConnection", &ChapterUI::alternativeConnection)
        .Field("lockedConnection", &ChapterUI::lockedConnection)
        .Field("smoothing", &ChapterUI::smoothing)
        .Field("authoredHeight", &ChapterUI::authoredHeight)
        .Field("cardScale", &ChapterUI::cardScale)
        .Field("pathBow", &ChapterUI::pathBow);
}

void ChapterUI::ButtonSpawned(LevelCard& card, bool isAlternative) {
    // The order of these calls matters: a card's index here also picks its authored position,
    // target and velocity.
    allLevelCards.emplace_back(&card);
    if (!isAlternative) regularLevelCards.emplace_back(&card);
}

void ChapterUI::Init() {
    rect = &GetObject().GetOrAdd<Rectangle>();
    levelTargetPositions.assign(allLevelCards.size(), Vec2(0));
    levelVelocities.assign(allLevelCards.size(), Vec2(0));
    // Spare positions are fine, too few are not: Init then stops with `placed` still false, and no
    // lines are drawn.
    if (levelPositions.size() < allLevelCards.size()) {
        return log::Error("Level Position on {} not the same as Levels", GetObject().name);
    }
    places = Places();
    placed = true;
    for (int i = 0; i < std::ssize(allLevelCards); ++i) {
        Object& card = allLevelCards[i]->GetObject();
        card.SetLocalPosition(Vec3(places[i], 0));
        card.SetLocalScale(Vec3(cardScale));
        levelTargetPositions[i] = places[i];
    }
    SpawnConnections();
}

std::vector<Vec2> ChapterUI::Places() const {
    std::vector<Vec2> used(levelPositions.begin(), levelPositions.begin() + std::ssize(allLevelCards));
    if (used.size() == levelPositions.size() || used.empty()) return used;
    const auto [left, right] = std::ranges::minmax(used, {}, [](Vec2 place) { return place.x; });
    // When some positions go unused, the rest are centred on x = 0. Cards at -300, -100 and 100
    // shift by 100, to -200, 0 and 200.
    const float shift = -(left.x + right.x) / 2;
    for (Vec2& place : used) place.x += shift;
    return used;
}

float ChapterUI::Spread() const {
    const float height = rect ? rect->Size().y : 0;
    // Shorter pages are not squeezed. With an authored height of 1000, a page of 1300 gives 1.3
    // and one of 2000 is held at 1.5.
    if (authoredHeight <= 0 || height <= authoredHeight) return 1;
    return std::min(height / authoredHeight, mostSpread);
}

float ChapterUI::DrawnScale() const {
    // A spread of 1.3 enlarges the cards by a tenth.
    return cardScale * (1 + (Spread() - 1) * growthBySpread);
}

std::vector<Vec2> ChapterUI::SpreadPlaces() const {
    std::vector<Vec2> spread = places;
    // Only y is stretched, away from the page's zero line; the columns stay where they are.
    for (Vec2& place : spread) place.y *= Spread();
    return spread;
}

void ChapterUI::SpawnConnections() {
    if (!levelConnection) return;
    for (int i = 0; i < std::ssize(regularLevelCards); ++i) {
        LevelCard& card = *regularLevelCards[i];
        // The bow changes sides with each card, so the path sways.
        const float bow = i % 2 == 0 ? pathBow : -pathBow;
        if (i + 1 < std::ssize(regularLevelCards)) {
            Connect(card, *regularLevelCards[i + 1], regularConnection, 0, 0, bow);
        }
        const auto& alternative = card.setting ? card.setting->alternativeLevel : nullptr;
        if (!alternative) continue;
        // Searched among all cards, since alternative ones are left out of the regular list. A
        // partner that has no card here gets no lines.
        const auto partner = std::ranges::find_if(
            allLevelCards, [&](const Ref<LevelCard>& other) { return other->setting->id == alternative->id; });
        if (partner == allLevelCards.end()) continue;
        // An alternative is joined by two lines, 10 to either side, with a wide, faint one along
        // the middle as a glow.
        Connect(card, **partner, alternativeConnection, alternativeLineOffset, 0, 0);
        Connect(card, **partner, alternativeConnection, -alternativeLineOffset, 0, 0);
        Connect(card, **partner, alternativeConnection.WithAlpha(glowAlpha), 0, glowWidth, 0);
    }
}

void ChapterUI::Connect(LevelCard& a, LevelCard& b, Color color, float lineOffset, float lineWidth, float bow) {
    // Undoes the canvas's scale: at a canvas scale of 0.5 the line gets 2.
    const float scaling = 1 / UIManager::Instance()->canvas->GetObject().LocalScale().x;
    Object& line = levelConnection->Instantiate(&GetObject());
    if (auto* renderer = line.Get<LinerendererUI>()) {
        renderer->SetBow(bow);
        renderer->Create(a.Rect(), b.Rect(), color, lineOffset, lineWidth, scaling);
        // The target card is kept because its lock decides the line's colour later on.
        connections.push_back({renderer, &b, color});
    }
}

void ChapterUI::UpdateConnections() {
    for (const Connection& connection : connections) {
        if (!connection.line || !connection.to) continue;
        const bool open = connection.to->isUnlocked;
        // A locked line changes its colour but keeps its own alpha, so the glow stays faint.
        connection.line->SetColor(open ? connection.color : lockedConnection.WithAlpha(connection.color.a));
    }
}

ChapterLayout ChapterUI::Layout() {
    ChapterLayout layout{.bounds = rect->Area()};
    // Pushed cards keep a gap, so that a badge standing over a card's edge, as the boss's does, stays clear.
    for (const Ref<LevelCard>& card : allLevelCards) {
        // The gap adds 22 on each side, which leaves 44 between two cards at scale 1.
        // ChapterLayout multiplies size and gap alike by the card's scale: a width of 200 drawn at
        // 1 with a scale of 1.2 counts as 292.8.
        layout.cards.push_back({card->Rect().Size() * DrawnScale() + Vec2(pushedCardGap), card->Scale()});
    }
    return layout;
}

void ChapterUI::CardSelected(LevelCard* card, bool instant) {
    if (!placed) return;
    const auto found = std::ranges::find(allLevelCards, card, [](const Ref<LevelCard>& ref) { return ref.Get(); });
    // Null or a card from elsewhere gives -1: nothing is picked out, and only cards that lie off
    // the page are brought back.
    const int anchor = card && found != allLevelCards.end() ? static_cast<int>(found - allLevelCards.begin()) : -1;
    UpdateConnections();
    for (const Ref<LevelCard>& each : allLevelCards) each->GetObject().SetLocalScale(Vec3(DrawnScale()));
    // Starts from the authored places, not from where the cards are now, so pushes from earlier
    // selections don't add up.
    levelTargetPositions = Layout().Resolve(SpreadPlaces(), anchor);
    if (!instant) return;
    for (int i = 0; i < std::ssize(allLevelCards); ++i) {
        allLevelCards[i]->GetObject().SetLocalPosition(Vec3(levelTargetPositions[i], 0));
        // Speed left from an unfinished glide would otherwise carry the card off its target in the
        // next Update.
        levelVelocities[i] = Vec2(0);
    }
}

Vec3 ChapterUI::GetLevelPosition(const LevelCard& card) const {
    const auto found = std::ranges::find(allLevelCards, &card, [](const Ref<LevelCard>& ref) { return ref.Get(); });
    if (found == allLevelCards.end() || levelTargetPositions.empty()) return Vec3(0);
    // The target, not the present position, so the answer is already final while the card is still
    // gliding. An unknown card gives zero.
    return Vec3(levelTargetPositions[found - allLevelCards.begin()], 0);
}

void ChapterUI::Update() {
    if (!placed) return;
    const float delta = The<Clock>().Delta();
    for (int i = 0; i < std::ssize(allLevelCards); ++i) {
        Object& card = allLevelCards[i]->GetObject();
        const Vec2 now(card.LocalPosition());
        // Each card keeps its own velocity between frames, so a target that changes midway bends
        // the motion instead of restarting it.
        card.SetLocalPosition(Vec3(Damp(now, levelTargetPositions[i], levelVelocities[i], smoothing, delta), 0));
    }
}

}  // namespace orvex
