#pragma once

#include <string>
#include <vector>

#include "core/rules/OrvexBehaviour.h"

namespace engine {
class Animator;
class ParticleEffect;
class Rope;
}  // namespace engine

namespace orvex {

class Draggable;
class MaterialStyle;

/// Shows the progress of a slider or rotator on its own object, in the frame in which that piece moves.
class DragControllerBase : public engine::Component, public IReactBehaviour {
public:
    static void Describe(engine::Class<DragControllerBase>& c);

    virtual void SetControllerUpdate(BoolArgument flag) { doUpdate = flag; }

protected:
    /// False when its object lacks what it drives; it then never follows.
    virtual bool SetUp() = 0;
    virtual void OnUpdate(float progress) = 0;

    engine::Ref<Draggable> draggable;

private:
    void Created() override { inited = SetUp(); }
    void LateUpdate() override;

    /// It holds still while the piece is frozen, as that is from the moment it starts to auto-complete.
    bool checkDraggableUpdate = true;
    bool doUpdate = true;
    bool inited = false;
};

/// Feeds the progress to a parameter of its animator.
class DragAnimationController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragAnimationController>& c);

private:
    bool SetUp() override;
    void OnUpdate(float progress) override;

    std::string animatorFloatId;
    engine::Ref<engine::Animator> animator;
};

/// Blends its `MaterialStyle` to `targetColor`.
class DragColorController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragColorController>& c);

private:
    bool SetUp() override;
    void OnUpdate(float progress) override;

    engine::Color targetColor;
    engine::Color initialColor;
    engine::Color currentColor = engine::colors::clear;
    engine::Ref<MaterialStyle> style;
};

/// Takes in its rope by the difference between its length and `targetLength`. The piece must start at 0.
class DragRopeController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragRopeController>& c);

private:
    bool SetUp() override;
    void OnUpdate(float progress) override;

    float targetLength = 0.1f;
    float lengthPerProgress = 0;
    float lastDraggableProgress = 0;
    engine::Ref<engine::Rope> chain;
};

/// Sets the rate of its particles.
class DragParticleController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragParticleController>& c);

private:
    bool SetUp() override;
    void OnUpdate(float progress) override;

    float startEmissionRate = 0;
    float endEmissionRate = 0;
    engine::Ref<engine::ParticleEffect> particles;
};

/// Moves through local `points`, giving each leg an equal share of the progress. It changes leg at most once a frame.
class DragPathController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragPathController>& c);

private:
    void Assemble(const engine::Value& source) override;
    bool SetUp() override { return points.size() >= 2; }
    void OnUpdate(float progress) override;

    std::vector<engine::Vec3> points;
    int currentPoint = 0;
};

/// Turns about one of its own axes, between two angles; or as far as its rotator does, when that has no limits.
class DragRotationController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragRotationController>& c);

    /// Switched on, it counts from how it is turned at that moment.
    void SetControllerUpdate(BoolArgument flag) override;

private:
    void Assemble(const engine::Value& source) override;
    bool SetUp() override;
    void OnUpdate(float progress) override;

    float minAngle = 0;
    float maxAngle = 0;
    /// The default is clockwise from the front, as a rotator's is.
    engine::Vec3 axis{0, 0, -1};
    engine::Quat initialAngle = engine::noRotation;
};

/// Grows or shrinks to `targetScale`.
class DragScaleController : public DragControllerBase {
public:
    static void Describe(engine::Class<DragScaleController>& c);

private:
    bool SetUp() override;
    void OnUpdate(float progress) override;

    engine::Vec3 targetScale{1};
    engine::Vec3 startScale{1};
};

}  // namespace orvex
