#include "levels/mechanisms/CombinationLock.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/pieces/BaseComponent.h"
#include "core/services/Sounds.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/text/Text.h"
#include "levels/drag/Rotator.h"
#include "levels/drag/Snap.h"
#include "progression/missions/Missions.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float fullTurn = 360;
constexpr float halfTurn = 180;
/// How far past the last face a dynamic dial must turn before the next face is brought round.
constexpr float swapAngleThreshold = 75;
/// Smaller turns in a frame are a hand at rest.
constexpr float leastTurn = 1;

}  // namespace

ENGINE_CLASS(RotatorSymbol);
void RotatorSymbol::Describe(Class<RotatorSymbol>& c) {
    c.Base<CombinationSymbolBase>()
        .Requires<Snap>()
        .Field("initialSymbol", &RotatorSymbol::initialSymbol)
        .Field("symbols", &RotatorSymbol::symbols);
}

void RotatorSymbol::Assemble(const Value& source) {
    if (!GetObject().Get<Rotator>()) source.Fail("a RotatorSymbol needs a Rotator beside it");
    if (!CanShow(initialSymbol)) source.Fail(fmt::format("its initialSymbol {} is none of its symbols", initialSymbol));
}

void RotatorSymbol::Init() {
    snap = GetObject().Get<Snap>();
    const int count = std::ssize(symbols);
    snap->values.clear();
    for (int i = 0; i < count; ++i) snap->values.push_back(fullTurn / count * i);
    SetSymbol(initialSymbol);
    // It starts on its symbol rather than swinging there as the room opens.
    Rotator& rotator = *GetObject().Get<Rotator>();
    rotator.SetRotation(rotator.targetAngle);
}

int RotatorSymbol::Symbol() const {
    return symbols[snap->snapPosition];
}

void RotatorSymbol::SetSymbol(int symbol) {
    const auto found = std::ranges::find(symbols, symbol);
    if (found != symbols.end()) snap->SetPosition(static_cast<int>(found - symbols.begin()), true);
}

bool RotatorSymbol::CanShow(int symbol) const {
    return std::ranges::count(symbols, symbol) > 0;
}

ENGINE_CLASS(RotatorSymbolDynamic);
void RotatorSymbolDynamic::Describe(Class<RotatorSymbolDynamic>& c) {
    c.Base<CombinationSymbolBase>()
        .Requires<Snap>()
        .Field("initialSymbol", &RotatorSymbolDynamic::initialSymbol)
        .Field("symbols", &RotatorSymbolDynamic::symbols)
        .Field("increaseDirection", &RotatorSymbolDynamic::increaseDirection)
        .Field("symbolObjects", &RotatorSymbolDynamic::symbolObjects);
}

void RotatorSymbolDynamic::Assemble(const Value& source) {
    const Rotator* dial = GetObject().Get<Rotator>();
    if (!dial) source.Fail("a RotatorSymbolDynamic needs a Rotator beside it");
    if (dial->HasLimits()) source.Fail("a RotatorSymbolDynamic turns without end: give its Rotator no limits");
    if (initialSymbol < 0 || initialSymbol >= std::ssize(symbols)) {
        source.Fail(fmt::format("its initialSymbol is an index into its {} symbols", symbols.size()));
    }
}

void RotatorSymbolDynamic::Init() {
    rotator = GetObject().Get<Rotator>();
    Snap& snap = *GetObject().Get<Snap>();
    snap.values = {0, halfTurn};
    snap.sendUniqueSnapEvents = false;
    startAngle = lastAngleToCheck = lastFrameAngle = rotator->currentAngle;
    nextIndex = currentSymbolIndex = activeSymbolObject = initialSymbol;
    ShowFaces();
}

void RotatorSymbolDynamic::Update() {
    if (!rotator) return;
    const float angle = rotator->currentAngle;
    const float change = angle - lastFrameAngle;
    if (std::abs(change) < leastTurn) return;
    lastFrameAngle = angle;
    const int turning = change >= 0 ? 1 : -1;
    const float way = increaseDirection ? 1 : -1;
    const bool pastBack = turning < 0 && angle < lastAngleToCheck - swapAngleThreshold * way;
    const bool pastOn = turning > 0 && angle > lastAngleToCheck + swapAngleThreshold * way;
    if (!pastBack && !pastOn) return;
    activeSymbolObject = nextIndex;
    nextIndex = Wrapped(nextIndex + turning * static_cast<int>(way));
    ShowFaces();
    lastAngleToCheck += turning * halfTurn;
}

void RotatorSymbolDynamic::ShowFaces() const {
    if (symbolObjects.size() != symbols.size()) return;
    for (int i = 0; i < std::ssize(symbolObjects); ++i) {
        if (symbolObjects[i]) symbolObjects[i]->SetActive(i == activeSymbolObject || i == nextIndex);
    }
}

void RotatorSymbolDynamic::OnUpdate() {
    if (!rotator) return;
    // Half turns since the start, rounded: a dial that has snapped to 180 may stand at 179.99998, and it shows the
    // face of the half turn that it has reached.
    const float halfTurns = (rotator->targetAngle - startAngle) / halfTurn;
    const int steps = RoundToInt(increaseDirection ? halfTurns : -halfTurns);
    currentSymbolIndex = Wrapped(initialSymbol + steps);
}

int RotatorSymbolDynamic::Wrapped(int index) const {
    const int count = std::ssize(symbols);
    return ((index % count) + count) % count;
}

bool RotatorSymbolDynamic::CanShow(int symbol) const {
    return std::ranges::count(symbols, symbol) > 0;
}

ENGINE_CLASS(TextSymbol);
void TextSymbol::Describe(Class<TextSymbol>& c) {
    c.Base<CombinationSymbolBase>()
        .Field("text", &TextSymbol::text)
        .Field("initialSymbol", &TextSymbol::initialSymbol)
        .Field("symbols", &TextSymbol::symbols);
}

void TextSymbol::Assemble(const Value& source) {
    if (symbols.empty()) source.Fail("a TextSymbol needs symbols");
    if (!CanShow(initialSymbol)) source.Fail("its initialSymbol is an index into its symbols");
}

void TextSymbol::SetSymbol(int symbol) {
    currentSymbol = symbol;
    ShowText();
}

void TextSymbol::OnUpdate() {
    currentSymbol = (currentSymbol + 1) % std::ssize(symbols);
    if (const auto sounds = Sounds::Instance()) sounds->PlaySound("beep1", 1, 0, The<Random>().Range(0.9f, 1.1f));
    ShowText();
}

void TextSymbol::ShowText() const {
    if (text && currentSymbol >= 0 && currentSymbol < std::ssize(symbols)) text->text = symbols[currentSymbol];
}

ENGINE_CLASS(CombinationLock);
void CombinationLock::Describe(Class<CombinationLock>& c) {
    c.Base<Mechanism>()
        .Field("disableOnComplete", &CombinationLock::disableOnComplete)
        .Field("combination", &CombinationLock::combination)
        .Field("components", &CombinationLock::components)
        .Field("componentAction", &CombinationLock::componentAction)
        .Field("hintSeen", &CombinationLock::hintSeen)
        .Field("objectType", &CombinationLock::objectType)
        .Callable("SymbolChanged", &CombinationLock::SymbolChanged)
        .Callable("HintSeen", &CombinationLock::HintSeen)
        .Callable("Skip", &CombinationLock::Skip);
}

void CombinationLock::Assemble(const Value& source) {
    if (combination.size() != components.size()) source.Fail("its combination needs one symbol for each component");
    int dials = 0;
    bool endless = false;
    for (int i = 0; i < std::ssize(components); ++i) {
        const CombinationSymbolBase* symbol =
            components[i] ? components[i]->GetObject().Get<CombinationSymbolBase>() : nullptr;
        if (!symbol) source.Fail(fmt::format("its component {} has no symbol beside it", i));
        if (!symbol->CanShow(combination[i])) {
            source.Fail(fmt::format("its component {} can never show {}", i, combination[i]));
        }
        dials += dynamic_cast<const IDragComponent*>(symbol) != nullptr;
        endless = endless || dynamic_cast<const RotatorSymbolDynamic*>(symbol);
    }
    // Skipping cannot turn an endless dial, and the snaps of the others would find it wrong and lock it again.
    if (endless && dials > 1)
        source.Fail("a lock with an endless dial can have no other dials, or it cannot be skipped");
}

void CombinationLock::Init() {
    Mechanism::Init();
    symbols.clear();
    for (int i = 0; i < std::ssize(components); ++i) {
        symbols.push_back(components[i]->GetObject().Get<CombinationSymbolBase>());
        Wire(*components[i], componentAction, "SymbolChanged", {.intArgument = i});
        components[i]->EnableHint(false);
    }
}

void CombinationLock::SymbolChanged(IntArgument symbol) {
    if (symbol < 0 || symbol >= std::ssize(symbols) || !symbols[symbol]) return;
    symbols[symbol]->OnUpdate();
    bool solved = true;
    for (int i = 0; i < std::ssize(combination); ++i) solved = solved && symbols[i]->Symbol() == combination[i];
    Unlock(solved);
}

void CombinationLock::Skip() {
    if (unlocked) return;
    for (int i = 0; i < std::ssize(combination); ++i) symbols[i]->SetSymbol(combination[i]);
    Unlock(true);
}

bool CombinationLock::HintEnabled() const {
    const auto isEnabled = [](const Ref<BaseComponent>& piece) { return piece && piece->isEnabled; };
    return hintSeen && !unlocked && std::ranges::all_of(components, isEnabled);
}

Ref<BaseComponent> CombinationLock::HintPiece() const {
    for (int i = 0; i < std::ssize(symbols); ++i) {
        if (symbols[i] && symbols[i]->Symbol() != combination[i]) return components[i];
    }
    return {};
}

void CombinationLock::Unlock(bool flag) {
    if (std::exchange(unlocked, flag) == flag) return;
    if (flag && disableOnComplete) {
        for (const Ref<BaseComponent>& piece : components) piece->Enable(false);
    }
    DispatchAction(ActionEventType::Action, flag);
    if (flag) Missions::Report(MissionActionType::Solve, objectType, GetObject().name);
}

}  // namespace orvex
