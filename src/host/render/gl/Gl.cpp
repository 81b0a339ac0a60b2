/*
 * Builds shader programs and textures and wraps a few buffer calls. A program is made by attaching
 * both shaders, linking once and, if the link fails, gathering all the logs into one thrown Error.
 * The free functions for attributes and streaming act on whatever vertex array and buffer are
 * bound, so the caller has to bind them first.
 */
#include "host/render/gl/Gl.h"

#include "host/core/Error.h"

#include <algorithm>
#include <array>
#include <string>

namespace grellan {
namespace {

void Attach(GLuint program, GLenum kind, std::string_view body)
{
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    // The compile status is not read here, because a shader that fails to compile also makes the
    // link fail, and GlProgram checks that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until its program is deleted.
    glDeleteShader(shader);
}

std::string FailureOf(GLuint program)
{
    std::array<char, 1024> log{};
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    std::string failure = log.data();
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        failure += log.data();
    }
    return failure;
}

} // namespace

bool GlRasterisesInSoftware()
{
    static constexpr std::string_view SoftwareDrivers[] = {"llvmpipe", "softpipe", "Software Rasterizer"};
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(
        SoftwareDrivers, [&](std::string_view driver) { return renderer.find(driver) != std::string_view::npos; });
}

GlTexture::GlTexture(int width, int height, GLint wrap)
{
    glBindTexture(GL_TEXTURE_2D, *this);
    // This storage cannot be resized later; its pixels are filled in with glTexSubImage2D.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram())
{
    Attach(_name, GL_VERTEX_SHADER, vertexSource);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    const std::string failure = FailureOf(_name);
    // The destructor does not run when a constructor throws, so the program is deleted here, after
    // its logs are read.
    glDeleteProgram(_name);
    throw Error("No usable OpenGL ES 3: a shader does not build. {}", failure);
}

void GlAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // All types but GL_FLOAT are normalised: an unsigned byte of 255 or a signed byte of 127
    // reaches the shader as 1.0.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void GlStream(GLenum target, std::span<const std::byte> bytes)
{
    glBufferData(target, bytes.size(), bytes.data(), GL_STREAM_DRAW);
}

const void* GlIndexOffset(std::size_t firstIndex)
{
    // GL takes the offset in bytes, disguised as a pointer: index 6 becomes 24.
    return reinterpret_cast<const void*>(firstIndex * sizeof(GLuint));
}

} // namespace grellan
