#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

namespace grellan {

// Owns one GL object, which must die while its context is still current.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// An RGBA texture without mipmaps, filtered smoothly; left bound.
class GlTexture : public GlObject<glGenTextures, glDeleteTextures> {
public:
    GlTexture(int width, int height, GLint wrap);
};

// A linked pair of shaders, given without their version and precision lines.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

// Whether the current context draws on the processor, as Mesa's software drivers do.
bool GlRasterisesInSoftware();

// Describes one member of the vertices in the bound buffer; integers are read as fractions.
void GlAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);
// Replaces the contents of the bound buffer for one frame.
void GlStream(GLenum target, std::span<const std::byte> bytes);
// Where in the bound buffer of 32-bit indices a draw call starts.
const void* GlIndexOffset(std::size_t firstIndex);

} // namespace grellan
