#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Rectangle;
class Template;
}  // namespace engine

namespace orvex {

/// The timing game after a level: a pointer sweeps over a bar of multipliers until the screen stops it.
class MultiplierGame : public engine::Component {
public:
    static void Describe(engine::Class<MultiplierGame>& c);

    /// Builds the bar from the values in force. Only the first call counts.
    void Create();
    /// Shows or hides the pointer and the labels.
    void SetState(bool flag);

    void StartGame();
    /// Puts the pointer back at the left.
    void ResetGame();
    /// Takes the result, and bounces it.
    void StopGame();
    /// Until `ResetBounce`.
    void BounceResult();
    void ResetBounce();

    /// The pointer moves.
    bool gameActive = false;
    /// Of the last stop.
    int result = 1;
    int stoppedSector = 0;

private:
    void Assemble(const engine::Value& source) override;
    void Update() override;

    int SectorCount() const { return static_cast<int>(sectors.size()) - 1; }
    float Boundary(int index) const { return sectors[index] * totalWidth; }
    engine::Object& Place(const engine::Template& part, float x) const;
    int GetMultiplier();
    void Bounce(float progress);

    engine::Asset<engine::Template> separatorTemplate;
    engine::Asset<engine::Template> multiplierTextTemplate;
    /// The bar. What is placed on it is anchored at its left.
    engine::Ref<engine::Rectangle> separatorContainer;
    engine::Ref<engine::Rectangle> pointer;
    /// Shown while the pointer moves.
    engine::Ref<engine::Object> pointerEffect;
    engine::Color multiplierStartColor;
    engine::Color multiplierEndColor;
    /// The boundaries, as rising shares of the bar's width.
    std::vector<float> sectors;
    /// The boundaries at which the pointer turns.
    int minSector = 0;
    int maxSector = 4;

    bool created = false;
    std::vector<int> multipliers;
    std::vector<engine::Ref<engine::Object>> multiplierTexts;
    float totalWidth = 0;
    float pointerSpeed = 0;
    float pointerPosition = 0;
    float pointerDirection = 1;
};

}  // namespace orvex
