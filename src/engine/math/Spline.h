#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A smooth (Catmull-Rom) curve through four or more points, of which the first and last only shape its ends.
class Spline {
public:
    explicit Spline(std::vector<Vec3> points);

    /// The point at that share of its length.
    Vec3 At(float share) const;

private:
    /// `place` counts spans between points.
    Vec3 Evaluate(float place) const;

    std::vector<Vec3> points;
    /// The length so far at each sample.
    std::vector<float> lengths;
};

}  // namespace engine
