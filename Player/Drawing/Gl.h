#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

// Owners of OpenGL objects. All need a current context for as long as they live.
namespace Player::Gl {

/// `Make` and `Free` are the addresses of the loader's function pointers.
template <auto* Make, auto* Free>
class Object {
public:
    Object() { (*Make)(1, &name); }
    ~Object() { (*Free)(1, &name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Object<&glGenBuffers, &glDeleteBuffers>;
using Framebuffer = Object<&glGenFramebuffers, &glDeleteFramebuffers>;
using Renderbuffer = Object<&glGenRenderbuffers, &glDeleteRenderbuffers>;
using Texture = Object<&glGenTextures, &glDeleteTextures>;
using VertexArray = Object<&glGenVertexArrays, &glDeleteVertexArrays>;

class Program {
public:
    /// The sources come without their version line. Throws if the driver refuses them.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    ~Program() { glDeleteProgram(name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name); }

    // It must be in use.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Engine::Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Engine::Matrix& value) const {
        glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(name, uniform); }

    GLuint name;
};

/// Binds both, and lays a vertex out as attributes of so many floats each, packed in that order.
void DescribeVertices(const VertexArray& array, const Buffer& buffer, std::initializer_list<int> widths);

template <class T>
void Fill(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

} // namespace Player::Gl
