/*
 * Builds the framebuffers that are drawn into off screen, and sets texture sampling and vertex
 * attributes. It all works through GL's binding points, so the constructors leave their texture or
 * renderbuffer bound, and a caller has to choose the active texture unit first. Storage is
 * immutable, so another size takes a new object. An incomplete framebuffer makes the constructor
 * throw.
 */
#include "engine/render/gl/objects.hpp"

#include <stdexcept>

namespace engine::gl {
namespace {

void require_complete_framebuffer() {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL cannot draw to a picture of this size");
    }
}

}  // namespace

Target::Target(IVec2 size, int samples) : size_(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (samples > 0) {
        // Multisampled colour goes to a renderbuffer, which shaders cannot sample, and texture_
        // stays without storage. copy_to() turns the result into an ordinary picture.
        glBindRenderbuffer(GL_RENDERBUFFER, samples_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samples_);
    } else {
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        set_sampling(GL_LINEAR, GL_MIRRORED_REPEAT);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    // Zero samples gives plain storage, so depth matches the colour attachment in both cases.
    // Unequal sample counts would leave the framebuffer incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    require_complete_framebuffer();
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
}

void Target::copy_to(GLuint framebuffer, IVec2 corner) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The two rectangles are equal in size because GLES cannot scale while it resolves a
    // multisampled source.
    glBlitFramebuffer(0, 0, size_.x, size_.y, corner.x, corner.y, corner.x + size_.x, corner.y + size_.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    set_sampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison. Without this mode GLES treats a depth
    // texture with linear filtering as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    const GLenum no_colour = GL_NONE;
    glDrawBuffers(1, &no_colour);
    require_complete_framebuffer();
}

void ShadowMap::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size, size);
}

void set_sampling(GLint minification, GLint wrapping) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minification);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
}

void set_attribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset,
                   GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Types other than GL_FLOAT are normalised: an unsigned byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace engine::gl
