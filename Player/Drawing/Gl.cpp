/*
 * Builds shader programs and describes vertex layouts for the owners of OpenGL objects. A
 * `Program` compiles its two stages through `Attach`, links them and throws with the driver's
 * message if that fails.
 */
#include "Player/Drawing/Gl.h"

#include <array>
#include <numeric>
#include <stdexcept>
#include <string>

namespace Player::Gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view source) {
    // The version must be the first line of a shader, and fragment shaders in ES have no default
    // precision for floats.
    const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // The result is not checked here: a shader that fails to compile makes the link fail, which
    // the constructor reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("The graphics driver refused a shader: ") + reason.data());
}

void DescribeVertices(const VertexArray& array, const Buffer& buffer, std::initializer_list<int> widths) {
    // Both are bound first, because the vertex array records the buffer bound at each
    // `glVertexAttribPointer`.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(std::reduce(widths.begin(), widths.end()) * sizeof(float));
    std::size_t offset = 0;
    for (GLuint location = 0; const int width : widths) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(location++, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        // Widths of 3, 4, 2 and 3 give offsets of 0, 12, 28 and 36 bytes, with a stride of 48.
        offset += width * sizeof(float);
    }
}

} // namespace Player::Gl
