/*
 * Puts together the GLSL of one pass for one set of variant flags, links it, and loads a
 * material's values into it before drawing. Both stages get the same defines, shared declarations
 * and common text of the pass, so what one puts out the other takes in. The constructor records
 * the active uniforms whose names begin with an underscore; Use walks that record and looks for
 * each in the material, then the globals, then the defaults.
 */
#include "engine/render/gl/shader_program.h"

#include <GLES3/gl3.h>

#include "engine/render/display.h"

namespace tide {

namespace {

// The block follows ViewUniforms member by member. Under std140 a vec3 starts on a multiple of 16
// bytes and the float after it fills the last four; viewPadding rounds off the row before the
// arrays. The word varying is replaced by out or in for each stage.
constexpr const char* kShared = R"(
layout(std140) uniform View {
  mat4 viewProjection;
  mat4 worldToShadow;
  vec3 cameraPosition; float time;
  vec3 toSun; float shadowStrength;
  vec3 sunLight; float shadowTexelSize;
  vec3 skyLight; float shadowTexelShare;
  vec2 targetSize; highp int pointLightCount; float viewPadding;
  vec4 pointPositions[8];
  vec4 pointLights[8];
};
uniform vec4 _Color;
varying vec3 position;
varying vec3 normal;
varying vec4 color;
varying vec2 uv;
varying float glow;
varying vec3 fromSky;
varying vec3 fromSun;
varying vec3 shadowPoint;
)";

// Each column of a mat3x4 holds one row of the transform, hence vector times matrix; itemRows
// takes locations 5 to 7. A bone is three vectors: an attribute of 2/255 reads bones[6] to
// bones[8], so 96 vectors hold 32 bones. The body of main stays open for the pass's own code.
constexpr const char* kVertexStart = R"(
layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec2 meshUv;
layout(location = 3) in vec4 meshColor;
layout(location = 4) in vec4 meshBoneGlowSway;
layout(location = 5) in mat3x4 itemRows;
layout(location = 8) in vec4 itemColor;
layout(location = 9) in vec4 itemUvRect;
uniform vec4 _MainTex_ST;
uniform vec4 bones[96];

void main() {
#ifdef SKINNED
  int bone = int(meshBoneGlowSway.x * 255.0 + 0.5) * 3;
  mat3x4 rows = mat3x4(bones[bone], bones[bone + 1], bones[bone + 2]);
#else
  mat3x4 rows = itemRows;
#endif
  position = vec4(meshPosition, 1.0) * rows;
  float gust = time * 1.3 + position.x * 0.35 + position.z * 0.25;
  position.xz += vec2(sin(gust), 0.5 * sin(gust * 1.7)) * (meshBoneGlowSway.z * 0.14);
  normal = normalize(vec4(meshNormal, 0.0) * rows);
  color = meshColor * itemColor * _Color;
  uv = (itemUvRect.xy + meshUv * itemUvRect.zw) * _MainTex_ST.xy + _MainTex_ST.zw;
  glow = meshBoneGlowSway.y;
  vec2 pixelOffset = vec2(0.0);
)";

// Follows the pass's vertex code, so its changes to position, normal and pixelOffset count. Clip
// space is 2 wide: 8 pixels on a target 800 wide shift x by 0.02, and the factor w cancels the
// perspective division. Moving shadowPoint out along the normal keeps surfaces from shading
// themselves.
constexpr const char* kVertexEnd = R"(
  // The ground throws warm light back up, and a fill from the viewer's side keeps the facets in the shade apart.
  float fill = 0.9 + 0.3 * dot(normal.xz, vec2(-0.3, -0.95));
  fromSky = skyLight * (mix(vec3(1.05, 0.85, 0.62), vec3(1.1), normal.y * 0.5 + 0.5) * fill);
  fromSun = sunLight * max(dot(normal, toSun) * 0.88 + 0.12, 0.0);
  shadowPoint = (worldToShadow * vec4(position + normal * shadowTexelSize * 2.2, 1.0)).xyz;
#ifdef FULL_SCREEN
  gl_Position = vec4(meshPosition.xy * 2.0, 0.0, 1.0);
#else
  gl_Position = viewProjection * vec4(position, 1.0);
  gl_Position.xy += pixelOffset * 2.0 / targetSize * gl_Position.w;
#endif
}
)";

// SOFT_SHADOWS is tested first because ShadowVariant sets it along with SHADOWS. With one of the
// four samples in shade and a strength of 0.8, visibility is 1 - 0.8 * 0.25 = 0.8. At half a point
// light's range the falloff is 0.75 cubed, about 0.42.
constexpr const char* kFragmentLibrary = R"(
uniform sampler2D _MainTex;
uniform highp sampler2DShadow shadowMap;
out vec4 result;

vec4 Albedo() {
#ifdef TEXTURED
  return color * texture(_MainTex, uv);
#else
  return color;
#endif
}

float SunVisibility() {
#if defined(SOFT_SHADOWS)
  vec3 across = vec3(1.1, 0.45, 0.0) * shadowTexelShare;
  vec3 along = vec3(-across.y, across.x, 0.0);
  float open = texture(shadowMap, shadowPoint + across) + texture(shadowMap, shadowPoint - across) +
               texture(shadowMap, shadowPoint + along) + texture(shadowMap, shadowPoint - along);
  return mix(1.0, open * 0.25, shadowStrength);
#elif defined(SHADOWS)
  return mix(1.0, texture(shadowMap, shadowPoint), shadowStrength);
#else
  return 1.0;
#endif
}

vec3 Lit(vec3 albedo) {
  vec3 light = fromSky + fromSun * SunVisibility();
#ifdef POINT_LIGHTS
  for (int i = 0; i < pointLightCount; ++i) {
    vec3 toLight = pointPositions[i].xyz - position;
    float squared = dot(toLight, toLight);
    float falloff = max(1.0 - squared * pointPositions[i].w, 0.0);
    float facing = max(dot(normal, toLight) * inversesqrt(squared + 0.01) * 0.58 + 0.42, 0.0);
    light += pointLights[i].rgb * (falloff * falloff * falloff * facing);
  }
#endif
  // In dim light things lose some of their own colour and take on that of the sky.
  float dimness = max(0.36 - light.r * 0.7, 0.0) * (1.0 - glow);
  albedo = mix(albedo, vec3(dot(albedo, vec3(0.3, 0.55, 0.15))), dimness);
  return albedo * mix(sqrt(min(light, 1.3)), vec3(1.0), glow);
}
)";

constexpr const char* kFragmentEnd = R"(
#ifdef CUTOUT
  if (result.a < 0.5) discard;
#endif
}
)";

std::string Defines(unsigned variant) {
  std::string defines;
  unsigned flag = 1;
  // The names stand in the order of the bits in ShaderProgram::Variant: 18, which is kTextured
  // with kShadows, defines TEXTURED and SHADOWS.
  for (const char* name : {"SKINNED", "TEXTURED", "CUTOUT", "FULL_SCREEN", "SHADOWS", "SOFT_SHADOWS", "POINT_LIGHTS"}) {
    if (variant & flag) defines += fmt::format("#define {}\n", name);
    flag <<= 1;
  }
  return defines;
}

std::string VertexSource(const ShaderPass& pass, unsigned variant) {
  return Defines(variant) + Replace(kShared + pass.common, "varying ", "out ") + kVertexStart + pass.vertex +
         kVertexEnd;
}

std::string FragmentSource(const ShaderPass& pass, unsigned variant) {
  return Defines(variant) + Replace(kShared + pass.common, "varying ", "in ") + kFragmentLibrary + "void main() {\n" +
         pass.fragment + kFragmentEnd;
}

Vec4 ValueOf(const std::string& name, const Material& material) {
  if (const std::optional<Vec4> value = material.FindValue(name)) return *value;
  if (const std::optional<Vec4> value = Shader::globals().FindValue(name)) return *value;
  // White and, for _ST, scale 1 with offset 0 leave colour and uv unchanged, where zeros would
  // wipe out the products in the vertex shader.
  if (name == "_Color") return {1, 1, 1, 1};
  return name.ends_with("_ST") ? Vec4{1, 1, 0, 0} : Vec4{};
}

Ref<Texture> TextureOf(const std::string& name, const Material& material) {
  if (Ref<Texture> texture = material.GetTexture(name)) return texture;
  if (Ref<Texture> texture = Shader::globals().GetTexture(name)) return texture;
  return Texture::White();
}

}  // namespace

unsigned ShaderProgram::ShadowVariant() { return Quality::antiAliasing() > 1 ? kShadows | kSoftShadows : kShadows; }

ShaderProgram::ShaderProgram(const ShaderPass& pass, unsigned variant)
    : program_(VertexSource(pass, variant), FragmentSource(pass, variant)) {
  const GLuint id = program_.id();
  const GLuint block = glGetUniformBlockIndex(id, "View");
  if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, 0);
  // Uniforms are set on the program in use. The shadow sampler needs a unit of its own, since GL
  // refuses to draw when samplers of different types share one.
  program_.Use();
  program_.Set("shadowMap", kShadowUnit);

  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  for (int i = 0; i < count; ++i) {
    char name[128] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, i, sizeof(name), nullptr, &size, &type, name);
    if (name[0] == '_') properties_.Add({name, program_.Location(name), type});
  }
}

void ShaderProgram::Use(const Material& material, Texture* mainTexture) {
  program_.Use();
  int unit = 0;
  // Units count up over the samplers alone, so a pass can have seven before they run into
  // kShadowUnit.
  for (const Property& property : properties_) {
    if (property.type == GL_SAMPLER_2D) {
      const bool overridden = mainTexture && property.name == "_MainTex";
      (overridden ? mainTexture : TextureOf(property.name, material).get())->Bind(unit);
      glUniform1i(property.location, unit++);
      continue;
    }
    const Vec4 value = ValueOf(property.name, material);
    // A float takes x; whatever else remains is sent as four floats, so it must be a vec4.
    if (property.type == GL_FLOAT) {
      glUniform1f(property.location, value.x);
    } else {
      glUniform4fv(property.location, 1, &value.x);
    }
  }
}

}  // namespace tide
