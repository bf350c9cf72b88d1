// The GL ES 3.0 / WebGL2 functions the renderer uses, loaded at run time
// through the backend's loader so one body of drawing code serves the desktop
// (GLES 3.0 or GL 3.3 core) and the web. The headers give types and enums only.
#pragma once

// Must come before the include. With prototypes off, gl3.h still defines the function pointer
// types, such as PFNGLCLEARPROC, but declares no functions, so a direct call to glClear fails to
// compile instead of binding to a linked library and bypassing the table.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <cstddef>
#include <string>

namespace velquor::render {

// The one list from which both the members of Gl and the loading code are generated, so adding a
// line here is enough to declare and load another function. Each entry gives the name twice
// because the preprocessor can't change case: BUFFERDATA builds the type PFNGLBUFFERDATAPROC,
// while BufferData names the member and, with "gl" in front, the string passed to the loader.
// Every entry is required: a function that one backend lacks makes loadGl() fail there. Each line
// except the last needs its trailing backslash, or the list ends early.
#define VELQUOR_GL_FUNCTIONS(X)                                     \
  X(ACTIVETEXTURE, ActiveTexture)                                   \
  X(ATTACHSHADER, AttachShader)                                     \
  X(BINDBUFFER, BindBuffer)                                         \
  X(BINDFRAMEBUFFER, BindFramebuffer)                               \
  X(BINDRENDERBUFFER, BindRenderbuffer)                             \
  X(BINDTEXTURE, BindTexture)                                       \
  X(BINDVERTEXARRAY, BindVertexArray)                               \
  X(BLENDFUNCSEPARATE, BlendFuncSeparate)                           \
  X(BLITFRAMEBUFFER, BlitFramebuffer)                               \
  X(BUFFERDATA, BufferData)                                         \
  X(CLEAR, Clear)                                                   \
  X(CLEARCOLOR, ClearColor)                                         \
  X(COMPILESHADER, CompileShader)                                   \
  X(CREATEPROGRAM, CreateProgram)                                   \
  X(CREATESHADER, CreateShader)                                     \
  X(CULLFACE, CullFace)                                             \
  X(DELETEBUFFERS, DeleteBuffers)                                   \
  X(DELETEFRAMEBUFFERS, DeleteFramebuffers)                         \
  X(DELETEPROGRAM, DeleteProgram)                                   \
  X(DELETERENDERBUFFERS, DeleteRenderbuffers)                       \
  X(DELETESHADER, DeleteShader)                                     \
  X(DELETESYNC, DeleteSync)                                         \
  X(DELETETEXTURES, DeleteTextures)                                 \
  X(DELETEVERTEXARRAYS, DeleteVertexArrays)                         \
  X(DEPTHMASK, DepthMask)                                           \
  X(DISABLE, Disable)                                               \
  X(DRAWELEMENTS, DrawElements)                                     \
  X(DRAWELEMENTSINSTANCED, DrawElementsInstanced)                   \
  X(ENABLE, Enable)                                                 \
  X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray)               \
  X(FENCESYNC, FenceSync)                                           \
  X(FLUSH, Flush)                                                   \
  X(FRAMEBUFFERRENDERBUFFER, FramebufferRenderbuffer)               \
  X(FRONTFACE, FrontFace)                                           \
  X(GENBUFFERS, GenBuffers)                                         \
  X(GENFRAMEBUFFERS, GenFramebuffers)                               \
  X(GENRENDERBUFFERS, GenRenderbuffers)                             \
  X(GENTEXTURES, GenTextures)                                       \
  X(GENVERTEXARRAYS, GenVertexArrays)                               \
  X(GETINTEGERV, GetIntegerv)                                       \
  X(GETPROGRAMINFOLOG, GetProgramInfoLog)                           \
  X(GETPROGRAMIV, GetProgramiv)                                     \
  X(GETSHADERINFOLOG, GetShaderInfoLog)                             \
  X(GETSHADERIV, GetShaderiv)                                       \
  X(GETSYNCIV, GetSynciv)                                           \
  X(GETUNIFORMLOCATION, GetUniformLocation)                         \
  X(INVALIDATEFRAMEBUFFER, InvalidateFramebuffer)                   \
  X(LINKPROGRAM, LinkProgram)                                       \
  X(PIXELSTOREI, PixelStorei)                                       \
  X(RENDERBUFFERSTORAGEMULTISAMPLE, RenderbufferStorageMultisample) \
  X(SHADERSOURCE, ShaderSource)                                     \
  X(TEXIMAGE2D, TexImage2D)                                         \
  X(TEXIMAGE3D, TexImage3D)                                         \
  X(TEXPARAMETERI, TexParameteri)                                   \
  X(UNIFORM1I, Uniform1i)                                           \
  X(UNIFORM2F, Uniform2f)                                           \
  X(UNIFORM3FV, Uniform3fv)                                         \
  X(UNIFORMMATRIX4FV, UniformMatrix4fv)                             \
  X(USEPROGRAM, UseProgram)                                         \
  X(VERTEXATTRIBDIVISOR, VertexAttribDivisor)                       \
  X(VERTEXATTRIBPOINTER, VertexAttribPointer)                       \
  X(VIEWPORT, Viewport)

// The members start null, so loadGl() must succeed before anything is called through the table.
// BoxPass keeps a reference to it and calls it even from its destructor, so the table has to
// outlive the pass, and the GL context must still be current when the pass is destroyed.
struct Gl {
#define VELQUOR_GL_MEMBER(UPPER, Name) PFNGL##UPPER##PROC Name = nullptr;
  // The entry (CLEAR, Clear) expands to a member Clear of type PFNGLCLEARPROC, so calls read
  // gl.Clear(...) and are checked against the real signature.
  VELQUOR_GL_FUNCTIONS(VELQUOR_GL_MEMBER)
#undef VELQUOR_GL_MEMBER
};

// Feeds vertex attribute `location` from `size` floats at `offset` bytes into
// each `stride`-byte vertex of the bound array buffer.
inline void floatAttribute(const Gl& gl, GLuint location, GLint size, GLsizei stride, std::size_t offset) {
  // The enabled state belongs to the bound vertex array object. Without it the shader would read
  // one constant value for all vertices.
  gl.EnableVertexAttribArray(location);
  // With a buffer bound, the pointer argument is a byte offset into it, hence the cast. GL records
  // the current array buffer in this call, so the right one must be bound beforehand, and binding
  // another afterwards changes nothing here. In the cube mesh, for example, the stride is 36 and
  // the normal starts at byte 12.
  gl.VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

// Resolves a GL function by its full name ("glClear"); null when missing.
using GlLoader = void* (*)(const char* name);

// Fills `gl` through `loader`; on failure names the first missing function.
bool loadGl(Gl& gl, GlLoader loader, std::string& missing);

}  // namespace velquor::render
