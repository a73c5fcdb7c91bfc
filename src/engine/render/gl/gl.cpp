/*
 * Tracks the current OpenGL context and wraps objects and programs that belong to it. Each context
 * gets its own number, and a GlObject remembers the number it was made under; that is how it tells
 * a live id from one that went with a lost context. GlProgram builds on this and looks up its
 * uniforms by name.
 */
#include "engine/render/gl/gl.h"

#include <GLES3/gl3.h>

namespace tide {

namespace {

// Not run state: OpenGL objects in assets ask for it while the run is being torn down, and after.
struct ContextState {
  int created = 0;
  /// 0 without a context.
  int current = 0;
  bool software = false;
  std::string version;
} context;

GLuint Compile(GLenum stage, const std::string& body) {
  // The version directive has to open the source, so the header goes in as a separate first
  // string.
  const char* sources[] = {"#version 300 es\nprecision highp float;\n", body.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, sources, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return shader;
  char message[2048] = {};
  glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
  // The id is known only here, so it has to be deleted before the throw.
  glDeleteShader(shader);
  throw Error(fmt::format("A shader does not compile: {}", message));
}

}  // namespace

bool Gl::available() { return context.current != 0; }

bool Gl::isSoftware() { return available() && context.software; }

std::string Gl::version() { return available() ? context.version : std::string(); }

void Gl::OnContextCreated() {
  // Numbers are never used twice. An object made in context 1 does not count as existing in
  // context 2, even if its id is in use there.
  context.current = ++context.created;
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  context.software = name && (Contains(name, "llvmpipe") || Contains(name, "softpipe"));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  context.version = version ? version : "";
}

void Gl::OnContextLost() { context.current = 0; }

// Drops its own object and takes nothing over, since two owners of one id would delete it twice.
// The kind stays as it was.
GlObject& GlObject::operator=(const GlObject&) {
  Release();
  return *this;
}

bool GlObject::exists() const { return id_ != 0 && context_ == context.current; }

unsigned GlObject::id() {
  if (exists()) return id_;
  if (!Gl::available()) throw Error("There is no drawing context");
  // An id from a lost context is simply overwritten below, because its object went with that
  // context.
  context_ = context.current;
  switch (kind_) {
    case Kind::Buffer: glGenBuffers(1, &id_); break;
    case Kind::Texture: glGenTextures(1, &id_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
    case Kind::Program: id_ = glCreateProgram(); break;
  }
  return id_;
}

void GlObject::Release() {
  // An id from an earlier context must not be deleted, as the same number may by now name another
  // object in the current one.
  if (!exists()) return;
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &id_); break;
    case Kind::Texture: glDeleteTextures(1, &id_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
    case Kind::Program: glDeleteProgram(id_); break;
  }
  id_ = 0;
}

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) {
  const auto attach = [this](GLuint shader) {
    glAttachShader(id(), shader);
    // A shader that is attached is only marked for deletion and lasts as long as the program needs
    // it.
    glDeleteShader(shader);
  };
  attach(Compile(GL_VERTEX_SHADER, vertexSource));
  attach(Compile(GL_FRAGMENT_SHADER, fragmentSource));
  glLinkProgram(id());
  GLint linked = 0;
  glGetProgramiv(id(), GL_LINK_STATUS, &linked);
  if (linked) return;
  char message[2048] = {};
  glGetProgramInfoLog(id(), sizeof(message), nullptr, message);
  // The members are already built when the constructor throws, so `program_` still releases the
  // program.
  throw Error(fmt::format("A shader does not link: {}", message));
}

void GlProgram::Use() { glUseProgram(id()); }

int GlProgram::Location(const std::string& uniform) {
  if (const int* known = locations_.Find(uniform)) return *known;
  // A missing uniform is stored as -1 as well, so the driver is asked only once for each name.
  return locations_[uniform] = glGetUniformLocation(id(), uniform.c_str());
}

void GlProgram::Set(const std::string& uniform, int value) { glUniform1i(Location(uniform), value); }

void GlProgram::Set(const std::string& uniform, float value) { glUniform1f(Location(uniform), value); }

void GlProgram::Set(const std::string& uniform, Vec2 value) { glUniform2f(Location(uniform), value.x, value.y); }

void GlProgram::Set(const std::string& uniform, Vec3 value) { glUniform3fv(Location(uniform), 1, &value.x); }

void GlProgram::Set(const std::string& uniform, Vec4 value) { glUniform4fv(Location(uniform), 1, &value.x); }

void GlProgram::Set(const std::string& uniform, Color value) { glUniform4fv(Location(uniform), 1, &value.r); }

void GlProgram::Set(const std::string& uniform, const Mat4& value) {
  // The matrix is already stored by columns, as OpenGL expects, so it is not transposed.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, value.m);
}

}  // namespace tide
