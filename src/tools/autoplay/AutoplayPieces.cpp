// How the driver works each kind of piece.

#include "core/flow/Puzzles.h"
#include "core/inventory/Inventory.h"
#include "core/inventory/InventoryItem.h"
#include "core/inventory/InventorySlot.h"
#include "core/level/Level.h"
#include "core/level/LogicObject.h"
#include "core/level/View.h"
#include "core/pieces/Item.h"
#include "core/pieces/ItemTarget.h"
#include "core/pieces/OpenView.h"
#include "core/pieces/PuzzleConnector.h"
#include "core/pieces/ThrowableGroup.h"
#include "core/rules/Dispatcher.h"
#include "engine/base/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "levels/drag/DragOnPlane.h"
#include "levels/drag/Draggable.h"
#include "levels/drag/Snap.h"
#include "tools/autoplay/Autoplay.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float pressWait = 0.05f;
constexpr float afterRelease = 1;
constexpr float puzzleWait = 2;
constexpr float throwWait = 0.5f;
/// A drag moves the target by this much of the travel at each step, and gives up after this many seconds of frames.
constexpr float dragStep = 0.1f;
constexpr float dragStepWait = 0.05f;
constexpr float dragTimeLimit = 5;

bool IsBelow(const Object& object, const Object& ancestor) {
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

}  // namespace

Coroutine Autoplay::ProcessComponent(Ref<BaseComponent> piece) {
    // A terminal whose puzzle is open already (a player may have left it so) is pressed behind the puzzle's screen:
    // pressing it again would open the puzzle a second time over the first. A puzzle that was left, though, stays
    // loaded for the way back in, and takes that press as usual.
    if (piece.As<PuzzleConnector>() && levelCurrent && levelCurrent->state == LevelLocation::Puzzle &&
        Puzzles::CurrentPuzzle()) {
        co_await SolvePuzzle();
        co_return;
    }
    // The calls that a finger's press and release on its collider make.
    CallSoon("PointerDown", [piece] { static_cast<PointerTarget&>(*piece).PointerPressed(); });
    co_await Seconds(pressWait);
    CallSoon("PointerUp", [piece] { static_cast<PointerTarget&>(*piece).PointerReleased(); });
    co_await Seconds(afterRelease);
    if (!piece) co_return;

    if (const Ref<OpenView> opener = piece.As<OpenView>(); hintWasUsed && opener && opener->view) {
        const std::vector<Ref<LogicObject>> mechanisms = opener->view->logicObjects;
        if (!mechanisms.empty()) {
            for (const Ref<LogicObject>& mechanism : mechanisms) {
                auto* skippable = dynamic_cast<ISkippable*>(mechanism.Get());
                if (skippable && mechanism->IsEnabled()) TryRunAndLog([&] { skippable->Skip(); });
            }
            co_return;
        }
    }
    if (ISkippable* mechanism = TryGetSkippableLogicObject(*piece)) {
        TryRunAndLog([&] { mechanism->Skip(); });
    } else if (piece.As<ItemTarget>()) {
        co_await UseItem(piece);
    } else if (piece.As<DragBase>()) {
        const Object& object = piece->GetObject();
        // A snap of one value only springs back to it, so stepping would never move the piece: it is dragged.
        if (Snap* snap = object.Get<Snap>(); snap && snap->values.size() > 1) {
            const int next = (snap->snapPosition + 1) % static_cast<int>(snap->values.size());
            // The snap sends a slider's target there itself, and a rotator's in degrees.
            TryRunAndLog([&] { snap->SetPosition(next, true); });
        } else if (object.Get<Draggable>()) {
            co_await Drag(piece);
        } else if (object.Get<CableHandle>()) {
            CallSoon("Connect", [piece] { piece.As<CableHandle>()->Connect(); });
        }
    } else if (piece.As<PuzzleConnector>()) {
        co_await SolvePuzzle();
    } else if (piece.As<ThrowableGroup>()) {
        co_await Throw(piece);
    }
}

Coroutine Autoplay::UseItem(Ref<BaseComponent> piece) {
    const Ref<Item> item = HeldItemFor(*piece);
    if (!item) co_return;
    TryRunAndLog([&] {
        ItemTarget& itemTarget = *piece.As<ItemTarget>();
        if (!itemTarget.CanPlaceItem(item)) return;
        const Ref<InventoryItem> copy = inventoryCurrent->GetInventoryItem(item);
        inventoryCurrent->ItemPickup(item, false);
        if (itemTarget.removeUsedItem) {
            inventoryCurrent->RemoveItem(*copy);
        } else {
            copy->MoveToSlot(false, true);
            copy->slot->Close(0);
        }
    });
}

Coroutine Autoplay::Drag(Ref<BaseComponent> piece) {
    const Ref<Draggable> draggable = piece.As<Draggable>();
    const Ref<Dispatcher> dispatcher = piece->GetDispatcher();
    autoCompleted = false;
    if (dispatcher) dispatcher->AddListener(this, &Autoplay::OnDraggedAction);

    float progress = draggable->progress;
    const bool towardsMax = std::abs(progress - draggable->maxProgress) > std::abs(progress - draggable->minProgress);
    const float step = towardsMax ? dragStep : -dragStep;
    // The limit is on the frames that the steps took, not the waits between them.
    for (float elapsed = 0;;) {
        if (!TryRunAndLog([&] { draggable->SetProgress(progress); })) break;
        progress += step;
        elapsed += The<Clock>().Delta();
        if (elapsed >= dragTimeLimit || autoCompleted) break;
        co_await Seconds(dragStepWait);
    }
    if (dispatcher) dispatcher->RemoveListener(this, &Autoplay::OnDraggedAction);
}

void Autoplay::OnDraggedAction(Dispatcher& sender, ActionEventType type, const ActionData&) {
    if (type != ActionEventType::AutoComplete) return;
    autoCompleted = true;
    sender.RemoveListener(this, &Autoplay::OnDraggedAction);
}

Coroutine Autoplay::SolvePuzzle() {
    // The press has had the level open the terminal's puzzle, which may take a while to load.
    co_await Until([] { return bool(Puzzles::CurrentPuzzle()); });
    TryRunAndLog([] { Puzzles::SkipPuzzle(); });
    co_await Seconds(puzzleWait);
}

Coroutine Autoplay::Throw(Ref<BaseComponent> piece) {
    const std::size_t parts = piece.As<ThrowableGroup>()->Parts().size();
    for (std::size_t part = 0; part < parts; ++part) {
        CallSoon("Throw", [piece] { piece.As<ThrowableGroup>()->Throw(); });
        co_await Seconds(throwWait);
    }
}

bool Autoplay::ShouldSkipComponent(const BaseComponent& piece) const {
    // Outside a hint pass the driver opens views itself.
    if (!hintWasUsed && dynamic_cast<const OpenView*>(&piece)) return true;
    if (dynamic_cast<const ItemTarget*>(&piece) && !HeldItemFor(piece)) return true;
    if (const auto* connector = dynamic_cast<const PuzzleConnector*>(&piece)) {
        if (connector->State() == PuzzleConnector::off) return true;
    }
    const Object& object = piece.GetObject();
    return object.IsShown() && std::ranges::any_of(skippableObjects, [&](const Ref<LogicObject>& mechanism) {
               return mechanism && IsBelow(object, mechanism->GetObject());
           });
}

ISkippable* Autoplay::TryGetSkippableLogicObject(const BaseComponent& piece) {
    LogicObject* mechanism = piece.GetObject().GetInParents<LogicObject>();
    auto* skippable = dynamic_cast<ISkippable*>(mechanism);
    if (!skippable || std::ranges::find(skippableObjects, mechanism) != skippableObjects.end()) return nullptr;
    skippableObjects.emplace_back(mechanism);
    return skippable;
}

Ref<Item> Autoplay::HeldItemFor(const BaseComponent& piece) const {
    const auto* target = dynamic_cast<const ItemTarget*>(&piece);
    if (!target || !inventoryCurrent) return nullptr;
    for (const UsedItemData& needed : target->itemsData) {
        for (const Ref<InventoryItem>& copy : inventoryCurrent->InventoryItems()) {
            if (copy && copy->IsRunning() && needed.item && copy->pickable == needed.item) return needed.item;
        }
    }
    return nullptr;
}

void Autoplay::CallSoon(std::string_view name, std::function<void()> action) {
    CallLater(name, 0, [this, action = std::move(action)] { TryRunAndLog(action); });
}

bool Autoplay::TryRunAndLog(const std::function<void()>& action) {
    if (!action) return true;
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Disable(fmt::format("Exception: {}", failure.what()));
        log.Add(fmt::format("Error: {}", failure.what()));
        const std::string levelName = levelCurrent ? levelCurrent->GetObject().name : "";
        log.Add(fmt::format(" ----- Failed: {} ----- ", levelName));
        WriteLog();
        return false;
    }
}

}  // namespace orvex
