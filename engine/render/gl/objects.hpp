#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/math.hpp"

namespace engine::gl {

/// Owns one GL name.
template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { generate(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&&) = delete;
    ~Name() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A picture to draw into, with depth and stencil. Without multisampling it is also a texture.
class Target {
public:
    Target(IVec2 size, int samples);

    IVec2 size() const { return size_; }
    GLuint texture() const { return texture_; }
    void bind() const;
    void copy_to(GLuint framebuffer, IVec2 corner = {}) const;
    void copy_to(const Target& other) const { copy_to(other.framebuffer_); }

private:
    IVec2 size_;
    FramebufferName framebuffer_;
    TextureName texture_;
    RenderbufferName samples_;
    RenderbufferName depth_;
};

class ShadowMap {
public:
    static constexpr int size = 1024;

    ShadowMap();

    GLuint texture() const { return texture_; }
    void bind() const;

private:
    FramebufferName framebuffer_;
    TextureName texture_;
};

/// For the texture that is bound.
void set_sampling(GLint minification, GLint wrapping);
/// Reads floats, or bytes as fractions, from the array buffer that is bound.
void set_attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset,
                   GLuint divisor = 0);

}  // namespace engine::gl
