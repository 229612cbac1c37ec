/*
 * Times a fixed scene drawn with plain GL, as a yardstick for the cost of real frames. One unit
 * sphere mesh is uploaded once and drawn with a matrix for each placement, the ground included. A
 * frame fills the shadow map from the light, draws the lit picture through that map, copies it to
 * the screen and waits for the GPU. The vertex array and the depth and culling state are set once
 * in the constructor, and later draws rely on their staying so.
 */
#include "bench/Floor.h"

#include <chrono>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

namespace bench {
namespace {

using namespace engine;

constexpr int sphereCount = 300;
/// Bands from pole to pole, and as many steps round: 288 triangles a sphere.
constexpr int sphereSegments = 12;
constexpr float sphereRadius = 0.3f;
constexpr Vec3 groundSize{14, 0.1f, 14};
constexpr int shadowMapSize = 1024;
/// The light looks down on a square this far each way from the middle.
constexpr float shadowReach = 9;
// The light stands about 15.4 from the middle that it looks at, so the middle falls at roughly
// 0.39 of this depth.
constexpr float shadowDepth = 40;
constexpr Vec3 lightPlace{3, 15, 2};
constexpr Vec3 eyePlace{8, 7, 8};
constexpr float fieldOfViewRadians = 0.7f;
constexpr int warmUpFrames = 3;
constexpr int timedFrames = 60;

// The shadow pass keeps only depth, so its fragment shader has nothing to write.
constexpr gl::Shader casterShader{"", R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
}
)",
                                  "void main() {}"};

// The light's projection is orthographic, so w stays 1 and the place needs no division before it
// moves from -1..1 to 0..1. Four comparisons, spread by about one texel of the 1024 map (0.001 *
// 1024), are averaged by the 0.25. The bias draws the compared depth towards the light, so that a
// surface does not shade itself.
constexpr gl::Shader litShader{"VARYING vec3 normal;\nVARYING vec3 shadowPlace;", R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
uniform mat4 toLight;

void main() {
    // On a sphere of radius 1 about its middle, a point is its own normal.
    normal = position;
    shadowPlace = (toLight * vec4(position, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = toClip * vec4(position, 1.0);
}
)",
                               R"(
uniform highp sampler2DShadow shadowMap;
out vec4 result;

const vec3 sun = vec3(0.5, 0.7, 0.5);
const float tapSpread = 0.001;
const float bias = 0.002;

void main() {
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(float(i & 1), float(i / 2));
        lit += texture(shadowMap, shadowPlace + vec3(corner * tapSpread, -bias));
    }
    vec3 facing = normalize(normal);
    float light = max(facing.y, 0.0) + pow(max(dot(facing, sun), 0.0), 30.0);
    result = vec4(vec3(0.2) + lit * 0.25 * light, 1.0);
}
)"};

struct Sphere {
    std::vector<Vec3> points;
    std::vector<GLushort> indices;
};

/// A unit sphere, its bands of quads from the top down. The poles repeat a point, as a bevelled mesh does at a tip.
Sphere MakeSphere() {
    // The last step repeats the place of the first, so a band has 13 points for its 12 quads. The
    // 13 * 13 = 169 points fit easily in 16-bit indices.
    constexpr int side = sphereSegments + 1;
    Sphere sphere;
    for (int band = 0; band <= sphereSegments; ++band) {
        const float down = glm::pi<float>() * band / sphereSegments;
        for (int step = 0; step <= sphereSegments; ++step) {
            const float round = glm::two_pi<float>() * step / sphereSegments;
            sphere.points.emplace_back(std::sin(down) * std::cos(round), std::cos(down),
                                       std::sin(down) * std::sin(round));
        }
    }
    for (int band = 0; band < sphereSegments; ++band) {
        for (int step = 0; step < sphereSegments; ++step) {
            const int corner = band * side + step;
            // Both triangles run counter-clockwise seen from outside, which back-face culling
            // needs to keep the outer side. Band 1, step 2 starts at corner 1 * 13 + 2 = 15 and
            // gives 15, 16, 28 and 16, 29, 28.
            for (int index : {corner, corner + 1, corner + side, corner + 1, corner + side + 1, corner + side}) {
                sphere.indices.push_back(GLushort(index));
            }
        }
    }
    return sphere;
}

/// Rows of spheres at three heights over the ground, as a room's things stand about its floor. The ground comes last,
/// so that the spheres hide much of it before its pixels are shaded.
std::vector<Mat4> Placements() {
    std::vector<Mat4> placements;
    for (int i = sphereCount; i > 0; --i) {
        // The division i / 20 is between integers, so twenty spheres share a row. For i = 45 the
        // place is x = 5 * 0.5 - 5 = -2.5, y = 3 * 0.3 = 0.9 and z = 2 * 200 / 300 - 5, about
        // -3.67.
        const Vec3 at(i % 20 * 0.5f - 5, i % 7 * 0.3f, i / 20 * 200.f / sphereCount - 5);
        // The matrix scales first and moves afterwards, so the radius does not shrink the distance
        // from the middle.
        placements.push_back(glm::scale(glm::translate(Mat4(1), at), Vec3(sphereRadius)));
    }
    placements.push_back(glm::scale(Mat4(1), groundSize));
    return placements;
}

// Owns the GL objects of the frame, so the context must be current from its construction to its
// destruction.
class Floor {
public:
    explicit Floor(Int2 size)
        : size(size),
          shadowMap(Int2(shadowMapSize), GL_DEPTH_COMPONENT16),
          picture(size, GL_RGBA8, gl::Target::Depth::With),
          caster(casterShader, ""),
          lit(litShader, ""),
          placements(Placements()),
          toLight(glm::ortho(-shadowReach, shadowReach, -shadowReach, shadowReach, 0.f, shadowDepth) *
                  glm::lookAt(lightPlace, Vec3(0), axis::up)),
          toEye(glm::perspective(fieldOfViewRadians, float(size.x) / size.y, 0.1f, 99.f) *
                glm::lookAt(eyePlace, Vec3(0), axis::up)) {
        const Sphere sphere = MakeSphere();
        indexCount = sphere.indices.size();
        // The vertex array records the element buffer and the attribute's source, so it has to be
        // bound before them. It stays bound, since Draw does not bind it again.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, points);
        glBufferData(GL_ARRAY_BUFFER, sphere.points.size() * sizeof(Vec3), sphere.points.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, sphere.indices.size() * sizeof(GLushort), sphere.indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
    }

    /// A whole frame, to the screen, finished.
    void Draw() {
        // The shadow map must be complete before the second pass reads it. Both passes use the
        // same toLight, or shadows would fall away from their spheres.
        shadowMap.AsDestination().Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        caster.Use();
        for (const Mat4& placement : placements) {
            caster.Set("toClip", toLight * placement);
            DrawSphere();
        }

        picture.AsDestination().Bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        lit.Use();
        shadowMap.BindTexture(0);
        lit.Set("shadowMap", 0);
        for (const Mat4& placement : placements) {
            lit.Set("toClip", toEye * placement);
            lit.Set("toLight", toLight * placement);
            DrawSphere();
        }

        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.AsDestination().framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // GL calls may return before the GPU has done the work. Waiting here makes the timer cover
        // the drawing and not just the handing over of commands.
        glFinish();
    }

private:
    // The index type must match the GLushort in Sphere, and the null pointer means the start of
    // the bound element buffer.
    void DrawSphere() const { glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_SHORT, nullptr); }

    Int2 size;
    gl::Target shadowMap;
    gl::Target picture;
    gl::Program caster;
    gl::Program lit;
    gl::VertexArrayName layout;
    gl::BufferName points;
    gl::BufferName indices;
    std::size_t indexCount = 0;
    std::vector<Mat4> placements;
    Mat4 toLight;
    Mat4 toEye;
};

}  // namespace

// The untimed frames take the costs of first use out of the mean. A GL error flag stays set until
// it is read, so one look after the timing also catches errors from the setup and from earlier
// frames, without slowing the timed ones.
double FloorMilliseconds(Int2 size) {
    Floor floor(size);
    for (int i = 0; i < warmUpFrames; ++i) floor.Draw();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < timedFrames; ++i) floor.Draw();
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw std::runtime_error(fmt::format("the floor's frame failed with GL error {:#x}", error));
    }
    return spent.count() / timedFrames;
}

}  // namespace bench
