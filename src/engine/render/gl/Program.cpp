/*
 * Turns GLSL text into a linked program and sends it uniforms. The constructor compiles both
 * stages through `Attach`, links them, and on failure throws with the remarks of both stages and
 * of the linking together. `Use` has to come before `Set`, because the `glUniform` calls act on
 * whichever program is current.
 */
#include "engine/render/gl/Program.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace engine::gl {
namespace {

constexpr GLsizei longestLog = 2048;

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, const Shader& shader) {
    const bool isVertex = stage == GL_VERTEX_SHADER;
    // `#version` has to be the first line of GLSL ES 3.00, and the defines go ahead of the shared
    // code so that its `#if` lines see them.
    const std::string source =
        fmt::format("#version 300 es\nprecision highp float;\nprecision highp int;\n#define VARYING {}\n{}\n{}\n{}",
                    isVertex ? "out" : "in", defines, shader.common, isVertex ? shader.vertex : shader.fragment);
    const char* text = source.c_str();
    const GLuint name = glCreateShader(stage);
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    char remarks[longestLog] = {};
    // A failed compile is not tested for here: it makes the linking fail, and these remarks then
    // tell why.
    glGetShaderInfoLog(name, longestLog, nullptr, remarks);
    glAttachShader(program, name);
    // This only marks the shader, which lives on while it is attached and goes with the program.
    glDeleteShader(name);
    return remarks;
}

}  // namespace

Program::Program(const Shader& shader, std::string_view defines) : name(glCreateProgram()) {
    if (name == 0) throw std::runtime_error("cannot draw without a window");
    const std::string vertexRemarks = Attach(name, GL_VERTEX_SHADER, defines, shader);
    const std::string fragmentRemarks = Attach(name, GL_FRAGMENT_SHADER, defines, shader);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    char remarks[longestLog] = {};
    glGetProgramInfoLog(name, longestLog, nullptr, remarks);
    // A constructor that throws gets no destructor call, so the name is freed by hand.
    glDeleteProgram(name);
    throw std::runtime_error(
        fmt::format("the graphics driver refused a shader: {}{}{}", vertexRemarks, fragmentRemarks, remarks));
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::Set(const char* uniform, int value) {
    glUniform1i(Locate(uniform), value);
}

void Program::Set(const char* uniform, float value) {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) {
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) {
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) {
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) {
    glUniform3f(Locate(uniform), value.r, value.g, value.b);
}

void Program::Set(const char* uniform, const Mat4& value) {
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) {
    // An empty span has no first element to point at.
    if (!values.empty()) glUniform4fv(Locate(uniform), GLsizei(values.size()), &values[0].x);
}

// Asks the driver once for each name and remembers the answer, -1 included, which `glUniform`
// calls ignore. The key is the pointer and not the text, so a name built in a reused buffer would
// find an earlier name's location.
GLint Program::Locate(const char* uniform) {
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

}  // namespace engine::gl
