/*
 * Plays ball sort in the scene: a tap on a tube lifts its top robot, and the next tap puts it
 * down. A tube passes its tap to ContainerClicked, which keeps two pictures in step: the rules'
 * board and the robots that each tube holds. A lifted robot has left its tube's list but still
 * tops that tube on the board until a move is accepted. Tube indices must match the board's, and
 * Arrange resets both pictures together for Skip and Restart.
 */
#include "puzzles/ballsort/BallSortPuzzle.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/MaterialStyle.h"
#include "core/services/Sounds.h"
#include "core/settings/SceneSetting.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Class.h"
#include "engine/tween/Tween.h"
#include "puzzles/ballsort/BallSortDifficultySetting.h"
#include "ui/framework/UIManager.h"

namespace orvex {

using namespace engine;

namespace {

/// A lifted robot hovers so far above the top of its tube.
constexpr float hoverGap = 0.35f;
/// Seconds that a robot may take to reach the hover above another tube, however near or far that is.
constexpr float shortestMove = 0.01f;
constexpr float longestMove = 0.2f;
/// The robots of a solved board sink into their tubes one after another, the bottom one first.
constexpr float sinkTime = 0.4f;
constexpr float sinkStagger = 0.05f;
constexpr float sinkDepth = 1.15f;
constexpr float sinkDelay = 1;

const Sound pickupSound{.soundId = "SFX-MinigameBallsPickup", .volume = 0.5f, .pitch = 0.7f, .voices = 2};
const Sound dropSound{.soundId = "SFX-MinigameBallsDrop", .voices = 2};
/// A drop's pitch is drawn from this range.
constexpr float lowestDrop = 0.8f;
constexpr float highestDrop = 1.2f;
const Sound tubeDoneSound{.soundId = "SFX-MinigameBallsSuccess", .volume = 0.85f, .voices = 2};
const Sound boardDoneSound{.soundId = "SFX-RobotActivateSmall-2", .delay = sinkDelay};

void Play(Sound sound) {
    Sounds::Instance()->PlaySound(sound);
}

}  // namespace

ENGINE_CLASS(BallSortRobot);
void BallSortRobot::Describe(Class<BallSortRobot>& c) {
    c.Field("exhaustParticles", &BallSortRobot::exhaustParticles)
        .Field("partsStyles", &BallSortRobot::partsStyles)
        .Field("marks", &BallSortRobot::marks)
        .Field("iris", &BallSortRobot::iris)
        .Field("irisOnColor", &BallSortRobot::irisOnColor)
        .Field("irisOffColor", &BallSortRobot::irisOffColor)
        .Field("robotAnimator", &BallSortRobot::robotAnimator)
        .Field("popBoolId", &BallSortRobot::popBoolId);
}

void BallSortRobot::SetColor(int newColorId, Color color) {
    colorId = newColorId;
    for (const Ref<MaterialStyle>& style : partsStyles) {
        if (style) style->SetColor(MaterialStyle::colorId, color, true);
    }
    // One mark shows at a time: colour 2 turns on marks[2] and hides the rest.
    for (int id = 0; id < std::ssize(marks); ++id) {
        if (marks[id]) marks[id]->SetActive(id == colorId);
    }
}

void BallSortRobot::SetState(bool isPopped) {
    if (robotAnimator) robotAnimator->SetBool(popBoolId, isPopped);
    if (exhaustParticles) exhaustParticles->SetActive(isPopped);
}

void BallSortRobot::SetComplete(bool flag) {
    // An unchanged flag leaves the iris alone, as UpdateCompleteRobots may repeat the same value.
    if (flag == isComplete) return;
    isComplete = flag;
    if (iris) iris->SetColor(MaterialStyle::colorId, flag ? irisOnColor : irisOffColor, true);
}

ENGINE_CLASS(BallSortContainer);
void BallSortContainer::Describe(Class<BallSortContainer>& c) {
    c.Base<PuzzlePart>()
        .Field("robotSizeY", &BallSortContainer::robotSizeY)
        .Field("popTime", &BallSortContainer::popTime)
        .Field("moveTime", &BallSortContainer::moveTime)
        .Field("matchParticle", &BallSortContainer::matchParticle);
}

void BallSortContainer::PointerPressed() {
    // A tube ignores taps while a robot is rising from it or dropping into it; other tubes still
    // respond.
    if (!isEnabled || isBusy || !puzzle || !PointerIsFree()) return;
    SetPuzzlePart();
    puzzle->ContainerClicked(*this);
}

// Rows count from 0 at the bottom, and row capacity is the hover above a full tube. With a
// robotSizeY of 0.5, row 2 is 1 above the tube's origin and row 4 is 2 + 0.35 = 2.35. The result
// is in the space that tubes and robots share as children of the puzzle's root.
Vec3 BallSortContainer::GetPosition(int row) const {
    const float height = robotSizeY * static_cast<float>(row) + (row >= capacity ? hoverGap : 0);
    return GetObject().LocalPosition() + Vec3(0, height, 0);
}

Ref<BallSortRobot> BallSortContainer::PopRobot() {
    if (robots.empty()) return nullptr;
    const Ref<BallSortRobot> robot = robots.back();
    robots.pop_back();
    // Checked after the removal, so that the robots left behind lose their lit irises and the
    // match particles stop.
    CheckComplete();
    UpdateCompleteRobots();
    isBusy = true;
    robot->SetState(true);
    // The lifted robot is no longer in the list that UpdateCompleteRobots goes through, so it is
    // reset on its own.
    robot->SetComplete(false);
    Object& object = robot->GetObject();
    CancelTweens(object);
    Animate(*this, object).LocalMove(GetPosition(capacity), popTime).Ease(TweenEase::easeOutQuad).OnComplete([this] {
        isBusy = false;
    });
    Play(pickupSound);
    return robot;
}

// Puts the tube's robots to the same rule as the board uses. A robot already lifted from this tube
// no longer counts.
bool BallSortContainer::CanPlaceRobot(const BallSortRobot& robot) const {
    std::vector<int> colors;
    for (const Ref<BallSortRobot>& held : robots) colors.push_back(held->ColorId());
    return BallSortBoard::CanPlace(colors, robot.ColorId());
}

void BallSortContainer::PlaceRobot(Ref<BallSortRobot> robot, bool instant) {
    Object& object = robot->GetObject();
    // The number of robots held is the next free row, so this must be read before the robot is
    // added: with two in the tube, it lands in row 2.
    const Vec3 slot = GetPosition(static_cast<int>(robots.size()));
    robot->SetState(false);
    if (instant) {
        CancelTweens(object);
        object.SetLocalPosition(slot);
    } else {
        // A lift that is still under way ends at once, so that its tube takes taps again.
        CancelTweens(object, Ending::Complete);
        // Set after the cancel, because a robot going back into its own tube ends a lift whose
        // callback clears this same flag.
        isBusy = true;
        // moveTime is seconds per unit of distance. At 0.1, a distance of 1 takes 0.1 seconds,
        // while 5 would take 0.5 and is cut to 0.2.
        const float travel = std::clamp(glm::distance(object.LocalPosition(), GetPosition(capacity)) * moveTime,
                                        shortestMove, longestMove);
        const Animate animate(*this, object);
        animate.LocalMove(GetPosition(capacity), travel).Ease(TweenEase::easeOutQuad);
        // The delay makes the drop start when the sideways move has ended. Only on landing does
        // the tube take taps again and light its robots.
        animate.LocalMove(slot, popTime).Ease(TweenEase::easeInBack).Delay(travel).OnComplete([this] {
            isBusy = false;
            UpdateCompleteRobots();
            Sound drop = dropSound;
            drop.pitch = The<Random>().Range(lowestDrop, highestDrop);
            Play(drop);
        });
    }
    // The list changes at once, not on landing, so the checks after a tap already see the robot
    // here. An instant placement doesn't refresh irises or particles; Build and Arrange call
    // UpdateCompleteRobots for that.
    robots.push_back(robot);
    CheckComplete();
}

void BallSortContainer::CheckComplete() {
    std::vector<int> colors;
    for (const Ref<BallSortRobot>& robot : robots) colors.push_back(robot->ColorId());
    isComplete = BallSortBoard::IsComplete(colors);
    // An empty tube counts as complete too, but makes no sound.
    if (isComplete && !colors.empty()) Play(tubeDoneSound);
}

// Shows what the last CheckComplete found, so it has to run after that. Particles play just for a
// full tube of one colour, tinted like its top robot.
void BallSortContainer::UpdateCompleteRobots() {
    for (const Ref<BallSortRobot>& robot : robots) robot->SetComplete(isComplete);
    if (!matchParticle) return;
    if (isComplete && !robots.empty() && puzzle) {
        const int colorId = robots.back()->ColorId();
        if (colorId >= 0 && colorId < std::ssize(puzzle->robotColors))
            matchParticle->color = puzzle->robotColors[colorId];
        matchParticle->Play();
    } else {
        matchParticle->Stop();
    }
}

void BallSortContainer::Clear() {
    isBusy = false;
    isComplete = false;
    // Runs before the list is emptied, while the robots can still be reached to turn their irises
    // off.
    UpdateCompleteRobots();
    robots.clear();
}

// Sinks the robots below the tube and shrinks them. The list is reversed, so k = 0 is the top
// robot and starts last: with four robots and a delay of 1, the bottom one starts at 1 + 0.4 +
// 0.05 = 1.45 seconds and the top one at 1.6.
void BallSortContainer::CompleteContainer(float delay) {
    robotList.assign(robots.rbegin(), robots.rend());
    const int count = static_cast<int>(robotList.size());
    for (int k = 0; k < count; ++k) {
        Object& object = robotList[k]->GetObject();
        // All drop by the same distance and keep their spacing. For four robots it is 1.15 * 4 =
        // 4.6 robot heights, so the top one, from row 3, ends 1.6 heights below the tube's origin.
        const float y = robotSizeY * static_cast<float>(count - 1 - k) - sinkDepth * count * robotSizeY;
        const float start = delay + sinkTime + static_cast<float>(count - k) * sinkStagger;
        const Animate animate(*this, object);
        animate.LocalMoveAxis(1, GetObject().LocalPosition().y + y, sinkTime).Ease(TweenEase::easeInSine).Delay(start);
        animate.Scale(Vec3(0.01f), sinkTime).Ease(TweenEase::easeInSine).Delay(start);
    }
    CallLater("StopParticles", delay, [this] { StopParticles(); });
}

void BallSortContainer::StopParticles() {
    if (matchParticle) matchParticle->Stop();
}

ENGINE_CLASS(BallSortPuzzle);
void BallSortPuzzle::Describe(Class<BallSortPuzzle>& c) {
    c.Base<Puzzle>()
        .Field("ballSortRobotTemplate", &BallSortPuzzle::ballSortRobotTemplate)
        .Required()
        .Field("ballSortContainerTemplate", &BallSortPuzzle::ballSortContainerTemplate)
        .Required()
        .Field("robotColors", &BallSortPuzzle::robotColors)
        .Field("containerSizeX", &BallSortPuzzle::containerSizeX)
        .Field("distancePerContainer", &BallSortPuzzle::distancePerContainer)
        .Field("distanceMinContainers", &BallSortPuzzle::distanceMinContainers);
}

// Places run from startPosition towards lower x.
Vec3 BallSortPuzzle::GetContainerPosition(int index) const {
    return startPosition - Vec3(containerSizeX * static_cast<float>(index), 0, 0);
}

BallSortContainer& BallSortPuzzle::SpawnContainer(Vec3 position) {
    Object& object = ballSortContainerTemplate->Instantiate(&Root());
    object.name = fmt::format("Tube{}", spawnedContainers.size());
    object.SetLocalPosition(position);
    BallSortContainer& container = *object.GetInTree<BallSortContainer>(Hidden::Include);
    container.puzzle = this;
    // The index is the order of spawning, not the place in the row, and ContainerClicked uses it
    // as the tube's number on the board.
    container.index = static_cast<int>(spawnedContainers.size());
    spawnedContainers.push_back(&container);
    return container;
}

void BallSortPuzzle::SpawnRobot(BallSortContainer& container, int colorId) {
    Object& object = ballSortRobotTemplate->Instantiate(&Root());
    object.name = fmt::format("Robot{}", spawnedRobots.size());
    BallSortRobot& robot = *object.GetInTree<BallSortRobot>(Hidden::Include);
    // The colour comes before PlaceRobot, which reads it to check the tube. An id beyond
    // robotColors is shown in white.
    robot.SetColor(colorId, colorId < std::ssize(robotColors) ? robotColors[colorId] : colors::white);
    container.PlaceRobot(&robot, true);
    spawnedRobots.push_back(&robot);
}

void BallSortPuzzle::Build() {
    Puzzle::Build();
    const auto* authored = dynamic_cast<const BallSortDifficultySetting*>(currentDifficultySetting.get());
    if (!authored) return log::Error("Board {} is no ball-sort board", settings.difficultyId);
    // A copy, because Modify shuffles the tubes and the authored setting must keep its order.
    BallSortDifficultySetting setting = *authored;
    // The tutorial's hand needs its tubes where they were put.
    if (settings.difficultyId != 0) setting.Modify();
    freeContainers = setting.freeContainers;
    // Kept as shuffled, so that Restart brings back the same board.
    startBoard = board = setting.Board();

    const int authoredCount = static_cast<int>(setting.containers.size());
    // Centres the row on x = 0. With five authored tubes, one free tube and a containerSizeX of 1,
    // the first place is at (1 + 5 - 1) * 0.5 = 2.5 and the last at -2.5.
    startPosition = Vec3(containerSizeX * static_cast<float>(freeContainers + authoredCount - 1) * 0.5f, 0, 0);
    for (int k = 0; k < authoredCount; ++k) {
        BallSortContainer& container = SpawnContainer(GetContainerPosition(k + 1));
        // Colour ids come bottom first, which is the order in which PlaceRobot stacks them.
        for (const int colorId : board.tubes[k]) SpawnRobot(container, colorId);
    }
    // Free tubes stand at the ends of the row but are spawned after the authored ones, as Board
    // puts its empty tubes last. Spawning them in row order would shift the indices away from the
    // board's.
    SpawnContainer(GetContainerPosition(0));
    if (freeContainers > 1) SpawnContainer(GetContainerPosition(authoredCount + 1));
    for (const Ref<BallSortContainer>& container : spawnedContainers) container->UpdateCompleteRobots();
    // A narrower screen than the one the spacing is set for must back off further for the same row.
    const float narrowing =
        std::max(1.f, Screen::referenceSize.x / static_cast<float>(Screen::referenceSize.y) / The<Screen>().Aspect());
    // Nothing is added for a row of distanceMinContainers tubes. On a screen whose aspect is three
    // quarters of the reference, each further tube adds 4/3 of distancePerContainer; a wider
    // screen keeps the factor 1.
    cameraDistanceOffset =
        distancePerContainer * narrowing * static_cast<float>(std::ssize(spawnedContainers) - distanceMinContainers);
}

void BallSortPuzzle::ContainerClicked(BallSortContainer& container) {
    if (completed) return;
    if (!poppedRobot) {
        // Null for an empty tube; the next tap then starts a new lift.
        poppedRobot = container.PopRobot();
        if (inTutorial && poppedRobot) OnRobotPoppedTutorial();
    } else if (lastClickedContainer == &container) {
        // The board needs no change, since it never recorded the lift.
        container.PlaceRobot(std::exchange(poppedRobot, nullptr), false);
    } else {
        const int from = lastClickedContainer->index;
        // The lifted robot is still on top of `from` on the board, so Move judges and applies the
        // whole move in one step.
        if (const std::optional<BallSortBoard> next = Move(board, from, container.index)) {
            board = *next;
            container.PlaceRobot(std::exchange(poppedRobot, nullptr), false);
        } else {
            // A refused move puts the robot back and lifts from the tapped tube instead, in the
            // same tap. That tube has robots, as an empty one would have accepted the move.
            lastClickedContainer->PlaceRobot(std::exchange(poppedRobot, nullptr), false);
            poppedRobot = container.PopRobot();
        }
        if (inTutorial) TutorialComplete();
    }
    lastClickedContainer = &container;
    CheckComplete();
}

void BallSortPuzzle::CheckComplete() {
    for (const Ref<BallSortContainer>& container : spawnedContainers) {
        container->CheckComplete();
        if (!container->isComplete) return;
    }
    // The board doesn't show that a robot is in the air, so that is tested separately.
    if (!poppedRobot && board.IsSolved()) Complete();
}

void BallSortPuzzle::Complete() {
    // Keeps the sinking and its sound from starting twice.
    if (completed) return;
    Puzzle::Complete();
    for (const Ref<BallSortContainer>& container : spawnedContainers) container->CompleteContainer(sinkDelay);
    Play(boardDoneSound);
}

// Rebuilds the scene from the target board with the robots that exist, matched by colour. Tweens
// are cancelled first, or an unfinished move could pull a robot away from its new slot.
void BallSortPuzzle::Arrange(const BallSortBoard& target) {
    for (const Ref<BallSortRobot>& robot : spawnedRobots) CancelTweens(robot->GetObject());
    for (const Ref<BallSortContainer>& container : spawnedContainers) container->Clear();
    std::vector<Ref<BallSortRobot>> left = spawnedRobots;
    for (int t = 0; t < std::ssize(spawnedContainers) && t < std::ssize(target.tubes); ++t) {
        for (const int colorId : target.tubes[t]) {
            const auto found = std::ranges::find_if(
                left, [&](const Ref<BallSortRobot>& robot) { return robot->ColorId() == colorId; });
            if (found == left.end()) continue;
            spawnedContainers[t]->PlaceRobot(*found, true);
            // Each robot is used once, so robots of one colour fill different slots.
            left.erase(found);
        }
    }
    for (const Ref<BallSortContainer>& container : spawnedContainers) {
        // Needed for tubes that received no robot: Clear marked them incomplete, though an empty
        // tube counts as complete.
        container->CheckComplete();
        container->UpdateCompleteRobots();
    }
    board = target;
    poppedRobot = nullptr;
    lastClickedContainer = nullptr;
}

void BallSortPuzzle::Skip() {
    std::vector<int> colors;
    for (const BallSortBoard::Tube& tube : board.tubes) colors.insert(colors.end(), tube.begin(), tube.end());
    // Sorted ids put each colour's robots side by side, and every four fill a tube. As colours
    // come in fours, no tube is mixed: with four robots each of colours 0 and 1, robot 5 goes to
    // tube 5 / 4 = 1. A robot in the air is included, being still on the board.
    std::ranges::sort(colors);
    BallSortBoard sorted{.tubes = std::vector<BallSortBoard::Tube>(board.tubes.size())};
    for (int robot = 0; robot < std::ssize(colors); ++robot)
        sorted.tubes[robot / BallSortBoard::capacity].push_back(colors[robot]);
    Arrange(sorted);
    Puzzle::Skip();
}

void BallSortPuzzle::Restart() {
    Puzzle::Restart();
    Arrange(startBoard);
}

void BallSortPuzzle::EnableTutorialElements(bool flag) {
    Puzzle::EnableTutorialElements(flag);
    for (const Ref<BallSortContainer>& container : spawnedContainers) container->Enable(flag);
}

// Locks every tube and points at the first one with a robot. EnableTutorialStepElement unlocks
// that tube, its tap leads to OnRobotPoppedTutorial, and the tap on the target ends the tutorial
// in ContainerClicked.
void BallSortPuzzle::TutorialStarted() {
    Puzzle::TutorialStarted();
    for (const Ref<BallSortContainer>& container : spawnedContainers) container->Enable(false);
    const auto holding = std::ranges::find_if(
        spawnedContainers, [](const Ref<BallSortContainer>& container) { return !container->robots.empty(); });
    if (holding == spawnedContainers.end()) return TutorialComplete();
    initialContainer = *holding;
    ShowTapContainerStep(0, initialContainer->robots.back()->GetObject().Position());
}

void BallSortPuzzle::EnableTutorialStepElement() {
    Puzzle::EnableTutorialStepElement();
    if (initialContainer) initialContainer->Enable(true);
}

void BallSortPuzzle::OnRobotPoppedTutorial() {
    for (const Ref<BallSortContainer>& container : spawnedContainers) container->Enable(false);
    // Not the tube it came from: a tap there would only put it back, and the tutorial would never end.
    const auto target = std::ranges::find_if(spawnedContainers, [&](const Ref<BallSortContainer>& container) {
        return container != initialContainer && container->CanPlaceRobot(*poppedRobot);
    });
    // With no tube to point at, the tutorial ends here instead of waiting with every tube locked.
    if (target == spawnedContainers.end()) return TutorialComplete();
    (*target)->Enable(true);
    ShowTapContainerStep(1, (*target)->GetObject().Position() + Vec3(0, 1, 0));
}

void BallSortPuzzle::ShowTapContainerStep(int textId, Vec3 position) {
    if (!sceneSettings) return;
    // The text's key joins the puzzle's name, "Tutorial" and the step, which is 0 for the lift and
    // 1 for the drop.
    UIManager::Instance()->ShowTutorialInfo(sceneSettings->puzzleName + "Tutorial" + std::to_string(textId), true,
                                            position, position, TutorialPointer::PointerType::Tap);
}

}  // namespace orvex
