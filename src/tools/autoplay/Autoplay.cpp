/*
 * Drives a level without a player. Run draws candidates from a pass, opens the view, has the piece
 * processed and counts the step; the counts order later passes, so that the least used views and
 * pieces come first. Level events steer it: LevelLoaded clears what belonged to the level before,
 * and LevelCompleted writes the log and may start a repeat or the next level. Usage and history
 * are keyed by address, so they are for comparing and not for dereferencing. The level can go away
 * during a wait, which is why Run keeps asking HasLevel.
 */
#include "tools/autoplay/Autoplay.h"

#include <algorithm>

#include "core/LocalTime.h"
#include "core/guidance/Hints.h"
#include "core/level/Level.h"
#include "core/level/View.h"
#include "core/pieces/BaseComponent.h"
#include "core/pieces/ComponentController.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Class.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "ui/dialogue/Dialogue.h"

namespace orvex {

using namespace engine;

namespace {

constexpr float shortWait = 0.05f;
constexpr float dialogueWait = 0.5f;
constexpr float stepWait = 1;
constexpr float passWait = 2;
/// A hint pass is drawn when a number from 0 to this is at most the ratio.
constexpr int hintDraws = 10;

/// Seven figures, so that a steady 60 reads as 60 and not as the digits of the float nearest to it.
std::string Figures(float value) {
    return fmt::format("{:.7g}", value);
}

std::string NoNextLevel(int completedId) {
    return fmt::format("No next level after {}.", completedId);
}

}  // namespace

/// The candidates of one pass, worked out as they are reached: a view's pieces are put in order only when the pass
/// comes to that view, so that what the last candidates did counts.
class Autoplay::Candidates {
public:
    /// Nothing at all.
    Candidates() = default;
    explicit Candidates(Candidate only) : hinted(std::move(only)) {}
    Candidates(const Autoplay& owner, std::vector<Ref<View>> views) : owner(&owner), views(std::move(views)) {
        // Empty references go first, because the sort dereferences the rest. The sort is stable,
        // so views used equally often keep the level's order.
        std::erase(this->views, nullptr);
        std::ranges::stable_sort(this->views, {},
                                 [&](const Ref<View>& view) { return owner.GetViewUsageCount(*view); });
    }

    std::optional<Candidate> Next() {
        // The exchange empties it, so a hint is yielded once and the next call ends the pass.
        if (hinted) return std::exchange(hinted, std::nullopt);
        // With viewIndex at 0 there are no pieces yet, so the first turn goes straight to
        // TakeView. With two views the index moves to 1, then 2, and the pass ends when the second
        // view's pieces run out.
        while (owner && viewIndex <= views.size()) {
            for (; pieceIndex < pieces.size(); ++pieceIndex) {
                const Ref<BaseComponent>& piece = pieces[pieceIndex];
                // Tested at the moment of yielding, since an earlier step may have removed or
                // disabled something after the sort.
                if (piece && piece->IsRunning() && piece->isEnabled && views[viewIndex - 1]->isEnabled) {
                    // The index moves on before the return, so the next call resumes behind this
                    // piece.
                    return Candidate{views[viewIndex - 1], pieces[pieceIndex++]};
                }
            }
            if (viewIndex == views.size()) break;
            TakeView(*views[viewIndex++]);
        }
        return std::nullopt;
    }

private:
    void TakeView(const View& view) {
        pieces.clear();
        pieceIndex = 0;
        // A copy, so that erasing and sorting leave the controller's own list as it was. A view
        // without a controller yields nothing.
        if (const Ref<ComponentController> controller = view.Controller()) pieces = controller->components;
        std::erase(pieces, nullptr);
        std::ranges::stable_sort(
            pieces, {}, [&](const Ref<BaseComponent>& piece) { return owner->GetComponentUsageCount(*piece); });
    }

    std::optional<Candidate> hinted;
    const Autoplay* owner = nullptr;
    std::vector<Ref<View>> views;
    /// One past the view whose pieces are being yielded.
    std::size_t viewIndex = 0;
    std::vector<Ref<BaseComponent>> pieces;
    std::size_t pieceIndex = 0;
};

ENGINE_CLASS(Autoplay);
void Autoplay::Describe(Class<Autoplay>&) {}

void Autoplay::Created() {
    // One file for the whole run, named when the driver starts.
    log = AutoplayLog(LocalNow());
}

void Autoplay::Started() {
    Game::OnLevelStateEvent.Add(this, &Autoplay::OnLevelStateChanged);
}

void Autoplay::Update() {
    SampleFrameRate();
}

void Autoplay::Enable() {
    isEnabled = true;
    // An earlier run is stopped first, or two would act on the level at once.
    runningSequence.Stop();
    runningSequence = StartCoroutine(Run());
}

// Run calls this too, when it ends itself. A call without a reason clears the one kept from
// before.
void Autoplay::Disable(std::string reason) {
    The<Clock>().timeScale = 1;
    isEnabled = false;
    runningSequence.Stop();
    runningSequence = {};
    CancelAllCalls();
    disabledReason = std::move(reason);
}

void Autoplay::OnLevelStateChanged(Game::LevelState state, Ref<Level> level) {
    using enum Game::LevelState;
    if (state == Restarted) return Disable();
    if (state == Loaded && level) return LevelLoaded(level);
    if (state == Completed && level) return LevelCompleted(*level);
}

void Autoplay::LevelLoaded(Ref<Level> level) {
    historyUsage.clear();
    // Reset together with averageFPS, because SampleFrameRate recognises the first sample by this
    // count.
    frameCount = 0;
    averageFPS = 0;
    viewUsages.clear();
    componentUsages.clear();
    totalStepsCount = 0;
    skippableObjects.clear();
    levelCurrent = level;
    inventoryCurrent = level->inventory;
    // This drops lines that are still pending, so LevelCompleted writes its own before another
    // level is loaded.
    log.BeginLevel(level->GetObject().name);
    // While a level is being repeated, the run goes on even without persistBetweenLevels.
    if (wasEnabledPreviousLevel && (persistBetweenLevels || currentLoopCount != 0)) Enable();
}

void Autoplay::LevelCompleted(Level& level) {
    log.Add(fmt::format(" ----- Completed: {} ----- ", level.GetObject().name));
    log.Add(fmt::format(" Average FPS: {0} at time scale {1}", Figures(averageFPS), Figures(timeScale)));
    // Must be read before Disable clears isEnabled; LevelLoaded needs it to decide whether to go
    // on.
    wasEnabledPreviousLevel = isEnabled;
    Disable();
    WriteLog();
    const int completedId = Game::Instance()->levelId;
    // With loopLevelCount at 1, the first completion raises the count to 1 and reloads. The second
    // finds 1 < 1 false, sets the count back to 0 and may go on to the next level.
    if (loopLevel && currentLoopCount < loopLevelCount) {
        ++currentLoopCount;
        StartCoroutine(ReloadCurrentLevel(completedId));
        return;
    }
    currentLoopCount = 0;
    if (persistBetweenLevels) StartCoroutine(LoadNextLevel(completedId));
}

Coroutine Autoplay::LoadNextLevel(int completedId) {
    co_await Seconds(stepWait);
    // By id, 7 is followed by 8 whether or not there is such a level, hence the lookup of its
    // settings below.
    const std::optional<int> next = incrementLevelsByChapter ? chain.NextAfter(completedId) : completedId + 1;
    if (!next || !Game::Instance()->GetLevelSettingById(*next)) {
        // The chain has come to its end; the driver is off by now, and says why.
        Disable(NoNextLevel(completedId));
        log.Add(disabledReason);
        WriteLog();
        co_return;
    }
    Game::Instance()->LoadLevel(*next);
}

Coroutine Autoplay::ReloadCurrentLevel(int completedId) {
    co_await Seconds(stepWait);
    Game::Instance()->LoadLevel(completedId);
}

bool Autoplay::HasLevel() const {
    return levelCurrent && !levelCurrent->IsRetired();
}

void Autoplay::Note(const std::string& line) const {
    if (logToConsole) log::Info("{}", line);
}

void Autoplay::WriteLog() {
    if (log.Write()) Note("[AUTOPLAY]: Log file saved.");
}

Coroutine Autoplay::Run() {
    co_await Seconds(stepWait);
    The<Clock>().timeScale = timeScale;
    historyUsageCount = 0;
    historyUsage.clear();
    historyUsageIndex = -1;
    Candidates candidates = LevelComponents();
    std::optional<Candidate> current = candidates.Next();
    if (!current) {
        // An empty first pass stops the run at once, without regard to the threshold for empty
        // passes.
        Disable(hintWasUsed ? noHints : nothingToDo);
        co_return;
    }
    loopedThroughComponentsCount = 0;
    if (!isEnabled || !HasLevel()) co_return;

    while (true) {
        co_await WaitWhileLocked();
        if (!HasLevel()) co_return;

        const auto [view, piece] = *current;
        // A candidate that lacks a view or piece, or is to be skipped, is passed over without
        // being counted as a step.
        if (view && piece && !ShouldSkipComponent(*piece)) {
            if (previousView != view) levelCurrent->GoBack();
            Note(fmt::format("[AUTOPLAY] Action: [{0}][{1}] {2} - {3}", totalStepsCount, GetComponentUsageCount(*piece),
                             piece->GetObject().name, piece->ClassName()));
            if (hintWasUsed && currentHint) Hints::ShowHint(*currentHint);
            co_await Seconds(stepWait);
            if (!HasLevel()) co_return;
            levelCurrent->OpenView(view, 0.f);
            co_await Seconds(stepWait);
            // A piece may be gone by the end of its work, as a collected item is; it still counts.
            const BaseComponent* processed = piece.Get();
            co_await ProcessComponent(piece);
            if (!HasLevel()) co_return;
            previousView = view;
            // Comes before the threshold check below, which has to take this step into account.
            FollowCycle(processed);
            AddViewUsageCount(view.Get());
            AddComponentUsageCount(processed);
            if (hintWasUsed) Hints::HintComplete();
            if (historyUsageCount >= historyUsageIndexThreshold) Disable(stuck);
            co_await Seconds(stepWait);
        }

        const auto advance = [&] {
            try {
                return candidates.Next();
            } catch (const std::exception&) {
                // A candidate that broke as it was reached ends the pass, as if there were no more.
                return std::optional<Candidate>();
            }
        };
        // With a threshold of 5, the end of the pass in hand counts as 1, and four fresh passes in
        // a row that yield nothing bring it to 5 and stop the run. Each fresh pass decides anew
        // whether to follow a hint, and sorts by the latest counts.
        for (current = advance(); !current; current = advance()) {
            // A dialogue that starts while there is nothing to do is played, not counted as a pass that found nothing.
            co_await WaitWhileLocked();
            if (!HasLevel()) co_return;
            candidates = LevelComponents();
            if (++loopedThroughComponentsCount >= loopedThroughComponentsThreshold) {
                Note(fmt::format("[AUTOPLAY]: Looped through all components {0} times.", loopedThroughComponentsCount));
                Disable(hintWasUsed ? noHints : nothingToDo);
                co_return;
            }
            co_await Seconds(passWait);
        }
        loopedThroughComponentsCount = 0;
        if (!isEnabled || !HasLevel()) co_return;
    }
}

Coroutine Autoplay::WaitWhileLocked() {
    while (HasLevel() && levelCurrent->IsLocked()) {
        const Ref<Dialogue> dialogue = Dialogue::Instance();
        if (dialogue && dialogue->isInDialogue) co_await PlayThroughDialogue();
        // Reached even after a dialogue, so that a lock which stays on can't keep the loop
        // spinning within one frame.
        co_await NextFrame();
    }
}

Coroutine Autoplay::PlayThroughDialogue() {
    log.Add("Begin dialogue");
    for (Ref<Dialogue> dialogue = Dialogue::Instance(); dialogue && dialogue->isInDialogue;) {
        dialogue->DialogueClicked();
        co_await Seconds(dialogueWait);
    }
    log.Add("End dialogue");
}

Autoplay::Candidates Autoplay::LevelComponents() {
    hintWasUsed = false;
    currentHint.reset();
    if (!HasLevel()) return {};
    // The upper bound is exclusive, so the draw runs from 0 to 10. A ratio of 3 accepts 0, 1, 2
    // and 3, which is four draws in eleven.
    if (useHints && The<Random>().Range(0, hintDraws + 1) <= useHintsRatio) {
        hintWasUsed = true;
        // hintWasUsed is already set, so if Run stops on this empty pass it gives noHints as the
        // reason.
        if (!Hints::HasHints()) return {};
        const std::vector<Hint>& hints = Hints::availableHints;
        const int index = randomHints ? The<Random>().Range(0, static_cast<int>(hints.size())) : 0;
        Note(fmt::format("[AUTOPLAY]: Hint index {0} out of {1}", index, hints.size()));
        currentHint = hints[index];
        return Candidates(Candidate{currentHint->view, currentHint->component});
    }
    return Candidates(*this, levelCurrent->views);
}

// Counts the steps that repeat a known order. For A, B, A, B, the first two are stored, the third
// finds A and sets the index to 0, and the fourth is the expected B and counts 1. If it goes on
// like this, the eighth step counts 5, where the default threshold stops the run.
void Autoplay::FollowCycle(const BaseComponent* piece) {
    const auto found = std::ranges::find(historyUsage, piece);
    if (found == historyUsage.end()) {
        historyUsage.push_back(piece);
        historyUsageIndex = -1;
        return;
    }
    if (historyUsageIndex == -1) {
        historyUsageIndex = static_cast<int>(found - historyUsage.begin());
        return;
    }
    // After the last entry the cycle is expected to begin again at the first.
    const int next = historyUsageIndex + 1 == std::ssize(historyUsage) ? 0 : historyUsageIndex + 1;
    if (historyUsage[next] == piece) {
        historyUsageIndex = next;
        ++historyUsageCount;
    } else {
        // The expected order was broken, so the search for a cycle starts over with this piece
        // alone.
        historyUsageCount = 0;
        historyUsage.assign(1, piece);
        historyUsageIndex = -1;
    }
}

int Autoplay::GetViewUsageCount(const View& view) const {
    // Looked up without inserting; a view that has had no turn counts as 0 and so sorts to the
    // front.
    const auto found = viewUsages.find(&view);
    return found == viewUsages.end() ? 0 : found->second;
}

void Autoplay::AddComponentUsageCount(const BaseComponent* piece) {
    ++componentUsages[piece];
    ++totalStepsCount;
}

int Autoplay::GetComponentUsageCount(const BaseComponent& piece) const {
    const auto found = componentUsages.find(&piece);
    return found == componentUsages.end() ? 0 : found->second;
}

void Autoplay::SampleFrameRate() {
    constexpr int framesPerSample = 10;
    // One frame in ten is sampled, by its own length and not by the mean of the ten.
    if (++frameCount % framesPerSample != 0) return;
    const float realDelta = The<Clock>().RealDelta();
    // Without time passed there is no rate, and the division below would be by zero.
    if (realDelta <= 0) return;
    // Samples of 60, 30 and 60 give 60, then 45, then 52.5.
    averageFPS += 1 / realDelta;
    // Each new sample weighs as much as all the earlier ones together.
    if (frameCount > framesPerSample) averageFPS /= 2;
}

}  // namespace orvex
