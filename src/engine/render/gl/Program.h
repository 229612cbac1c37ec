#pragma once

#include <span>
#include <string_view>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"

namespace engine::gl {

/// The GLSL of a program. `common` goes before both stages; in it, `VARYING` is `out` for one and `in` for the other.
struct Shader {
    std::string_view common;
    std::string_view vertex;
    std::string_view fragment;
};

/// A linked shader program.
class Program {
public:
    /// `defines` is GLSL that picks a variant. Throws `std::runtime_error` with the driver's complaint.
    Program(const Shader& shader, std::string_view defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;

    /// These set uniforms of the program in use, and pass over those that its variant lacks. Names are literals.
    void Set(const char* uniform, int value);
    void Set(const char* uniform, float value);
    void Set(const char* uniform, Vec2 value);
    void Set(const char* uniform, Vec3 value);
    void Set(const char* uniform, Vec4 value);
    void Set(const char* uniform, Color value);
    void Set(const char* uniform, const Mat4& value);
    void Set(const char* uniform, std::span<const Vec4> values);

private:
    GLint Locate(const char* uniform);

    GLuint name;
    std::unordered_map<const char*, GLint> locations;
};

}  // namespace engine::gl
