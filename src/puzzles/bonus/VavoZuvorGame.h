#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "core/level/TouchControls.h"
#include "core/services/Sound.h"
#include "engine/assets/Asset.h"
#include "engine/base/Event.h"
#include "engine/math/Math.h"
#include "engine/physics/ContactListener.h"
#include "ui/framework/UIMenuType.h"

namespace engine {
class Animator;
class ParticleEffect;
}  // namespace engine

namespace orvex {

struct BonusGameSettings;
class TerrainScroller;

/// From which score a row of the bonus game applies, and up to which; -1 has no upper end.
class ScoreRow {
public:
    engine::Int2 ScoreRange() const { return scoreRange; }
    bool Covers(int score) const { return scoreRange.x <= score && (scoreRange.y == -1 || score <= scoreRange.y); }

protected:
    engine::Int2 scoreRange{0, -1};
};

/// Every `EveryXScore` points within its range, the columns speed up by `Increment`.
class SpeedIncrementSettings : public ScoreRow {
public:
    static void Describe(engine::Class<SpeedIncrementSettings>& c);

    int EveryXScore() const { return everyXScore; }
    float Increment() const { return increment; }

private:
    int everyXScore = 1;
    float increment = 0;
};

/// Within its range, a new gap is between `DistanceRange().x` and `.y` tall.
class PillarsVerticalDistanceSettings : public ScoreRow {
public:
    static void Describe(engine::Class<PillarsVerticalDistanceSettings>& c);

    /// Also where no row applies.
    static constexpr engine::Vec2 defaultGap{15, 15};

    engine::Vec2 DistanceRange() const { return distanceRange; }

private:
    engine::Vec2 distanceRange = defaultGap;
};

/// The first row, in list order, that covers the score, or null.
template <class Row>
const Row* FindScoreRow(const std::vector<Row>& rows, int score) {
    for (const Row& row : rows) {
        if (row.Covers(score)) return &row;
    }
    return nullptr;
}

/// A column of two electrified pillars with a gap between them: the top one stands on its origin, which is the top of
/// the gap, and the bottom one hangs from its own, the gap's bottom. Its "Score Collider" waits in the gap.
class VavoZuvorPillarsPair : public engine::Component {
public:
    static void Describe(engine::Class<VavoZuvorPillarsPair>& c);

    /// The top of the gap at that height, and a gap drawn from the range.
    void GeneratePositions(engine::Vec2 verticalDistanceRange, float position);

    engine::Ref<engine::Object> top;
    engine::Ref<engine::Object> bottom;
};

/// The little flier of the bonus game. It falls while its motion is enabled, tilting with its speed, jumps at each
/// `Jump`, scores in a gap and is electrocuted by anything else it meets.
class VavoZuvor : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Class<VavoZuvor>& c);

    static constexpr const char* scoreColliderName = "Score Collider";
    static constexpr const char* electrocutedParameter = "Electrocuted";

    void Jump();
    /// Back to the start, upright and calm. Its speed is left for the next jump to set.
    void Renew();

    /// Units a second squared, and a second.
    float gravity = -9.8f;
    float jumpVelocity = 10;
    engine::Ref<engine::ParticleEffect> particlesElectricity;
    engine::Ref<engine::ParticleEffect> particlesJump;
    engine::Ref<engine::Animator> animator;
    /// Taken in turn, one for each jump.
    std::vector<Sound> soundsOnJump;
    Sound soundOnElectrocuted;
    int lastPlayedJumpSoundIndex = 0;
    /// Upwards.
    float velocity = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Update() override;
    void TriggerEntered(engine::Collider& other) override;
};

/// Runs the bonus game: an endless row of columns that scrolls towards the flier, faster as the score grows, with a
/// new gap for each column that comes round again. A run starts with Play and ends at the first thing the flier hits;
/// the best score is kept in the save.
class VavoZuvorGame : public MonoSingleton<VavoZuvorGame> {
public:
    static void Describe(engine::Class<VavoZuvorGame>& c);

    /// Columns start this far to the right, and come round again once they are as far to the left.
    static constexpr float columnsReach = 15;

    /// With whether the run has beaten the best score saved before it.
    static inline engine::Event<bool> OnScoreUpdate;
    /// A new run is ready for Play.
    static inline engine::Event<> OnGameReset;

    /// Nothing while a run is in progress.
    void Play();
    void NewGame();
    void AddScore();
    void GameOver();
    /// Shows the game while its screen is the current one.
    void SetActive(bool flag);

    std::vector<SpeedIncrementSettings> speedIncrementSettings;
    /// The speed grows only while it is below this.
    float speedLimit = 10;
    /// Units a second.
    float startingSpeed = 5;
    float distanceBetweenPillarPairs = 7;
    /// The lowest and highest top of a gap.
    engine::Vec2 pillarPairVerticalPositionRange{0, 0};
    std::vector<PillarsVerticalDistanceSettings> pillarsVerticalDisanceSettings;
    std::vector<engine::Ref<VavoZuvorPillarsPair>> pillarPairs;
    engine::Ref<VavoZuvor> vavoZuvorCharacter;
    engine::Ref<TerrainScroller> terrainScroller;
    engine::Asset<BonusGameSettings> sceneSettings;

    int currentScore = 0;
    float currentSpeed = 0;
    bool isPlaying = false;
    /// The best before this run, and the best including it.
    int highScore = 0;
    int currentHighScore = 0;
    bool isActive = false;

private:
    void Assemble(const engine::Value& source) override;
    void Created() override;
    void Update() override;

    void OnTouch(TouchControls::TouchType type, const TouchControls::TouchData& data);
    void OnMenuChange(UIMenuType menu, UIMenuType oldMenu);
    /// For the present score.
    engine::Vec2 GapRange() const;
    void Regenerate(VavoZuvorPillarsPair& pair) const;
};

}  // namespace orvex
