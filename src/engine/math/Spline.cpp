/*
 * Follows a curve at an even pace. The constructor measures it in short straight steps and keeps
 * the running length; At searches that table for a distance and hands the matching place to
 * Evaluate.
 */
#include "engine/math/Spline.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int samplesPerSpan = 32;

}  // namespace

Spline::Spline(std::vector<Vec3> controlPoints) : points(std::move(controlPoints)), lengths{0} {
    if (points.size() < 4) throw std::invalid_argument("a spline needs four points");
    // Five points make two spans, so 64 steps and 65 lengths.
    const int samples = (static_cast<int>(points.size()) - 3) * samplesPerSpan;
    for (int i = 0; i < samples; ++i) {
        const float step = glm::distance(Evaluate(float(i) / samplesPerSpan), Evaluate(float(i + 1) / samplesPerSpan));
        lengths.push_back(lengths.back() + step);
    }
}

Vec3 Spline::At(float share) const {
    if (share >= 1) return points[points.size() - 2];
    const float length = Clamp01(share) * lengths.back();
    // The search leaves out both ends, so after[-1] and *after exist even for a length of 0 or one
    // rounded past the total.
    const auto after = std::lower_bound(lengths.begin() + 1, lengths.end() - 1, length);
    const float sample = (after - 1 - lengths.begin()) + InverseLerp(after[-1], *after, length);
    return Evaluate(sample / samplesPerSpan);
}

Vec3 Spline::Evaluate(float place) const {
    // The very end belongs to the last span, with t = 1.
    const std::size_t span = std::min(static_cast<std::size_t>(place), points.size() - 4);
    const float t = place - span;
    const Vec3* p = &points[span];
    const Vec3 cubic = 3.f * (p[1] - p[2]) + p[3] - p[0];
    const Vec3 square = 2.f * p[0] - 5.f * p[1] + 4.f * p[2] - p[3];
    return p[1] + 0.5f * t * (p[2] - p[0] + t * (square + t * cubic));
}

}  // namespace engine
