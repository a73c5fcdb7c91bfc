#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/map.h"
#include "engine/base/vector.h"

// Files that call OpenGL themselves include <GLES3/gl3.h>.

namespace tide {

namespace Gl {

/// Whether this run has a context. Without one, nothing may call OpenGL.
bool available();
/// Whether the processor does the drawing.
bool isSoftware();
/// The version text of the driver, such as "OpenGL ES 3.2 ..."; empty without a context.
std::string version();

/// Called by the window.
void OnContextCreated();
void OnContextLost();

}  // namespace Gl

/// Owns one OpenGL object, made on first use. It may outlive its context. A copy starts empty.
class GlObject {
 public:
  enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GlObject(Kind kind) : kind_(kind) {}
  GlObject(const GlObject& other) : kind_(other.kind_) {}
  GlObject& operator=(const GlObject&);
  ~GlObject() { Release(); }

  /// Whether it has been made in the current context.
  bool exists() const;
  unsigned id();
  void Release();

 private:
  Kind kind_;
  unsigned id_ = 0;
  int context_ = 0;
};

/// A linked pair of shaders. The sources start after the version and precision lines. The setters act on the program
/// in use, and ignore a uniform that it does not have.
class GlProgram {
 public:
  /// Throws with the compiler's message.
  GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
  GlProgram(const GlProgram&) = delete;

  unsigned id() { return program_.id(); }
  void Use();
  /// -1 if there is none.
  int Location(const std::string& uniform);

  void Set(const std::string& uniform, int value);
  void Set(const std::string& uniform, float value);
  void Set(const std::string& uniform, Vec2 value);
  void Set(const std::string& uniform, Vec3 value);
  void Set(const std::string& uniform, Vec4 value);
  void Set(const std::string& uniform, Color value);
  void Set(const std::string& uniform, const Mat4& value);

 private:
  GlObject program_{GlObject::Kind::Program};
  Map<std::string, int> locations_;
};

}  // namespace tide
