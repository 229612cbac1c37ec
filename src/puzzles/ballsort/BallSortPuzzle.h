#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "puzzles/ballsort/BallSortBoard.h"
#include "puzzles/framework/Puzzle.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace orvex {

class BallSortPuzzle;
class MaterialStyle;

/// A little robot to sort. Its body takes the colour of its id, and it wears that colour's mark.
class BallSortRobot : public engine::Component {
public:
    static void Describe(engine::Class<BallSortRobot>& c);

    /// Shown while it is lifted.
    engine::Ref<engine::Object> exhaustParticles;
    /// Tinted with its colour.
    std::vector<engine::Ref<MaterialStyle>> partsStyles;
    /// One for each colour id, of which it shows its own.
    std::vector<engine::Ref<engine::Object>> marks;
    /// Its eyes, which light up while its tube is finished.
    engine::Ref<MaterialStyle> iris;
    engine::Color irisOnColor = engine::colors::white;
    engine::Color irisOffColor = engine::colors::black;
    /// Told by the bool `popBoolId` whether the robot is lifted.
    engine::Ref<engine::Animator> robotAnimator;
    std::string popBoolId = "IsPopped";

    int ColorId() const { return colorId; }
    void SetColor(int newColorId, engine::Color color);
    void SetState(bool isPopped);
    void SetComplete(bool flag);

private:
    void Started() override { SetComplete(false); }

    int colorId = -1;
    bool isComplete = true;
};

/// A tube of the board. It holds its robots as a stack, and a tap on it goes to its puzzle.
class BallSortContainer : public PuzzlePart {
public:
    static void Describe(engine::Class<BallSortContainer>& c);

    int capacity = BallSortBoard::capacity;
    /// The height of a robot.
    float robotSizeY = 1;
    /// Seconds to lift a robot out, and for its last drop.
    float popTime = 0.2f;
    /// Seconds for each unit of the way to another tube.
    float moveTime = 0.05f;
    /// Glows in the colour of a finished tube.
    engine::Ref<engine::ParticleEffect> matchParticle;

    engine::Ref<BallSortPuzzle> puzzle;
    /// Its place in the puzzle's `spawnedContainers`.
    int index = 0;
    /// Bottom first.
    std::vector<engine::Ref<BallSortRobot>> robots;
    /// Top first, for the end.
    std::vector<engine::Ref<BallSortRobot>> robotList;
    bool isBusy = false;
    bool isComplete = false;
    bool isEnabled = true;

    /// In the puzzle's space. Row `capacity` is where a lifted robot hovers.
    engine::Vec3 GetPosition(int row) const;
    /// Null for an empty tube.
    engine::Ref<BallSortRobot> PopRobot();
    /// Into an empty tube, or onto one of its own colour in a tube with room.
    bool CanPlaceRobot(const BallSortRobot& robot) const;
    void PlaceRobot(engine::Ref<BallSortRobot> robot, bool instant);
    void CheckComplete();
    void UpdateCompleteRobots();
    /// Forgets its robots, which stay where they stand.
    void Clear();
    /// The robots sink into the tube, bottom first, after `delay`.
    void CompleteContainer(float delay);
    void StopParticles();
    void Enable(bool flag) { isEnabled = flag; }

private:
    void PointerPressed() override;
    void PointerReleased() override { ClearPuzzlePart(); }
};

/// Sorting robots by colour between tubes. A tap lifts a tube's top robot, and a tap on another tube drops it there
/// when that tube is empty or has a robot of the same colour on top and room for it.
///
/// Its rules are `BallSortBoard`'s: the scene only shows what `Move` made of the board.
class BallSortPuzzle : public Puzzle {
public:
    static void Describe(engine::Class<BallSortPuzzle>& c);

    engine::Asset<engine::Template> ballSortRobotTemplate;
    engine::Asset<engine::Template> ballSortContainerTemplate;
    /// By colour id.
    std::vector<engine::Color> robotColors;
    float containerSizeX = 2;
    float distancePerContainer = 2.3f;
    int distanceMinContainers = 2;

    /// The authored tubes, then the free ones.
    std::vector<engine::Ref<BallSortContainer>> spawnedContainers;
    std::vector<engine::Ref<BallSortRobot>> spawnedRobots;

    /// What stands, with a lifted robot still counted in its tube.
    const BallSortBoard& Board() const { return board; }
    engine::Ref<BallSortRobot> PoppedRobot() const { return poppedRobot; }
    engine::Ref<BallSortContainer> LastClickedContainer() const { return lastClickedContainer; }

    void ContainerClicked(BallSortContainer& container);
    void Complete() override;
    void Skip() override;
    void Restart() override;

protected:
    void Build() override;
    void EnableTutorialElements(bool flag) override;
    void TutorialStarted() override;
    void EnableTutorialStepElement() override;

private:
    engine::Vec3 GetContainerPosition(int index) const;
    BallSortContainer& SpawnContainer(engine::Vec3 position);
    void SpawnRobot(BallSortContainer& container, int colorId);
    void CheckComplete();
    void OnRobotPoppedTutorial();
    void ShowTapContainerStep(int textId, engine::Vec3 position);
    /// Puts the robots into the tubes at once, as `target` has them.
    void Arrange(const BallSortBoard& target);

    BallSortBoard board;
    /// As the board started, after `Modify`.
    BallSortBoard startBoard;
    int freeContainers = 1;
    engine::Vec3 startPosition{0};
    engine::Ref<BallSortRobot> poppedRobot;
    engine::Ref<BallSortContainer> lastClickedContainer;
    engine::Ref<BallSortContainer> initialContainer;
};

}  // namespace orvex
