/*
 * Compiles and links a pair of shaders, then records the location and type of the active uniforms.
 * The setters look a uniform up by name and let its type choose the GL call. They act on the
 * program in use, so use() has to come first. If a step fails the constructor throws, and name_,
 * already built, deletes the GL program.
 */
#include "engine/render/gl/program.hpp"

#include <stdexcept>

namespace engine::gl {
namespace {

// Longer logs are cut to this length, closing zero included.
constexpr GLsizei longest_text = 2048;

}  // namespace

Program::Program(const ShaderSource& source) {
    attach(GL_VERTEX_SHADER, source.vertex);
    attach(GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(name_.value);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_.value, GL_LINK_STATUS, &linked);
    if (!linked) {
        char complaint[longest_text] = "";
        glGetProgramInfoLog(name_.value, longest_text, nullptr, complaint);
        throw std::runtime_error(std::string("a shader does not link: ") + complaint);
    }
    list_uniforms();
}

void Program::attach(GLenum stage, const std::string& source) const {
    // GLSL wants #version before all else, so it is put in front here and the source must not
    // bring its own.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(name_.value, shader);
    glDeleteShader(shader);  // it now goes with the program

    GLint compiled = GL_FALSE;
    // An attached shader is only marked for deletion, so its status and log can still be read.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char complaint[longest_text] = "";
    glGetShaderInfoLog(shader, longest_text, nullptr, complaint);
    throw std::runtime_error(std::string("a shader does not compile: ") + complaint);
}

void Program::list_uniforms() {
    GLint count = 0;
    glGetProgramiv(name_.value, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[longest_text] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name_.value, i, longest_text, nullptr, &length, &type, text);
        const std::string_view name = text;
        // GL reports an array as "u_lamp_places[0]"; it is stored as "u_lamp_places". A name
        // without a bracket is kept whole.
        uniforms_.emplace(name.substr(0, name.find('[')),
                          Uniform{glGetUniformLocation(name_.value, text), type});
    }
}

// array_length counts elements, not floats: 4 elements of a vec3 uniform read 12 floats. The
// values must be packed to match the uniform's type. Types not listed are left unset.
void Program::set_floats(std::string_view uniform, const float* values, int array_length) const {
    const auto entry = uniforms_.find(uniform);
    // Compilers drop uniforms that a shader does not use, so a missing name is normal and one set
    // of calls can serve many shaders.
    if (entry == uniforms_.end()) return;
    const GLint location = entry->second.location;
    switch (entry->second.type) {
        case GL_FLOAT: return glUniform1fv(location, array_length, values);
        case GL_FLOAT_VEC2: return glUniform2fv(location, array_length, values);
        case GL_FLOAT_VEC3: return glUniform3fv(location, array_length, values);
        case GL_FLOAT_VEC4: return glUniform4fv(location, array_length, values);
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, array_length, GL_FALSE, values);
    }
}

void Program::set_sampler(std::string_view uniform, int unit) const {
    if (const auto entry = uniforms_.find(uniform); entry != uniforms_.end())
        glUniform1i(entry->second.location, unit);
}

}  // namespace engine::gl
