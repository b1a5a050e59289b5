#pragma once

#include <map>
#include <string>

#include "engine/render/gl/objects.hpp"

namespace engine::gl {

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

class Program {
public:
    /// Throws, with the compiler's words, when the source is wrong.
    explicit Program(const ShaderSource& source);

    void use() const { glUseProgram(name_.value); }
    /// These take as many numbers as the uniform has, and ignore a uniform that the program lacks.
    void set(std::string_view uniform, Vec4 value) const { set_floats(uniform, &value.x, 1); }
    void set(std::string_view uniform, Vec3 value) const { set(uniform, Vec4(value, 0)); }
    void set(std::string_view uniform, const Mat4& value) const { set_floats(uniform, &value[0].x, 1); }
    void set_floats(std::string_view uniform, const float* values, int array_length) const;
    void set_sampler(std::string_view uniform, int unit) const;

private:
    struct Uniform {
        GLint location;
        GLenum type;
    };

    struct ProgramName {
        ProgramName() = default;
        ProgramName(const ProgramName&) = delete;
        ~ProgramName() { glDeleteProgram(value); }

        GLuint value = glCreateProgram();
    };

    void attach(GLenum stage, const std::string& source) const;
    void list_uniforms();

    ProgramName name_;
    std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace engine::gl
