/*
 * Draws canvas geometry in GLSL: the vertex stage passes on position, uv, colour and kind, and the
 * fragment stage picks its source by kind. Zero samples the picture, a positive kind is the glyph
 * field's edge level, and a negative one leaves the plain vertex colour. A premultiplied texel is
 * divided by its alpha, so that tint and recolouring work on straight colour. With EFFECTS,
 * Recolor shifts HSV, then greys, fills and adds the shine, and ShapeCover scales the alpha.
 * Multiplying by alpha comes last; with covers at 0 a premultiplied blend just adds the colour.
 */
#pragma once

namespace tide {

// Position goes on untransformed, because the fragment stage places the masking shape and the line
// of light by it. Colour and kind are flat, so a triangle takes them from one vertex, and its
// vertices should carry the same values. Z is zeroed after the transform: w stays, so perspective
// still works, but an element's depth cannot push it past the near or far plane.
inline constexpr const char* kCanvasVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float kind;
uniform mat4 toClip;
out vec2 vPosition;
out vec2 vUv;
flat out vec4 vColor;
flat out float vKind;

void main() {
  gl_Position = toClip * vec4(position, 1.0);
  gl_Position.z = 0.0;
  vPosition = position.xy;
  vUv = uv;
  vColor = color;
  vKind = kind;
}
)";

/// Its output is multiplied by its alpha. With EFFECTS defined it also does masks and graphic effects.
inline constexpr const char* kCanvasFragmentShader = R"(
in vec2 vPosition;
in vec2 vUv;
flat in vec4 vColor;
flat in float vKind;
uniform sampler2D picture;
uniform sampler2D glyphs;
uniform float premultiplied;
uniform float covers;
out vec4 result;

const float kSharpen = -0.6;

#ifdef EFFECTS
uniform sampler2D shape;
uniform float shapeMode;  // 0 for none, 1 to keep what is inside, -1 for a hole
uniform mat4 toShape;
uniform vec4 shapeX, shapeY, shapeU, shapeV;
uniform float grayscale, blur, hsvRange, shineBrightness;
uniform vec4 fill, hsvTarget;
uniform vec3 hsvShift, shineLine;

float Unslice(float at, vec4 lines, vec4 uvs) {
  vec3 along = clamp((at - lines.xyz) / max(lines.yzw - lines.xyz, 0.0001), 0.0, 1.0);
  return uvs.x + dot(along, uvs.yzw - uvs.xyz);
}

float ShapeCover() {
  if (shapeMode == 0.0) return 1.0;
  vec2 at = (toShape * vec4(vPosition, 0.0, 1.0)).xy;
  float cover = textureLod(shape, vec2(Unslice(at.x, shapeX, shapeU), Unslice(at.y, shapeY, shapeV)), 0.0).a;
  if (at.x < shapeX.x || at.x > shapeX.w || at.y < shapeY.x || at.y > shapeY.w) cover = 0.0;
  return shapeMode > 0.0 ? cover : 1.0 - cover;
}

vec3 ToHsv(vec3 c) {
  float high = max(c.r, max(c.g, c.b));
  float spread = max(high - min(c.r, min(c.g, c.b)), 0.00001);
  float sixths = high == c.r ? (c.g - c.b) / spread : high == c.g ? 2.0 + (c.b - c.r) / spread : 4.0 + (c.r - c.g) / spread;
  return vec3(fract(sixths / 6.0), spread / max(high, 0.001), high);
}

vec3 ToRgb(vec3 hsv) {
  vec3 hue = clamp(abs(fract(hsv.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return clamp(hsv.z, 0.0, 1.0) * mix(vec3(1.0), hue, clamp(hsv.y, 0.0, 1.0));
}

vec3 Recolor(vec3 color) {
  if (hsvRange > 0.0) {
    vec3 hsv = ToHsv(color);
    vec3 apart = abs(hsv - ToHsv(hsvTarget.rgb));
    if (max(min(apart.x, 1.0 - apart.x), max(apart.y, apart.z) * 0.1) <= hsvRange) color = ToRgb(hsv + hsvShift);
  }
  color = mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), grayscale);
  color = mix(color, fill.rgb, fill.a);
  return color + shineBrightness * (1.0 - smoothstep(0.0, 1.0, abs(dot(shineLine, vec3(vPosition, 1.0)))));
}

vec4 Picture() {
  if (blur == 0.0) return texture(picture, vUv, kSharpen);
  vec2 reach = blur * 2.5 / vec2(textureSize(picture, 0));
  vec4 sum = vec4(0.0);
  for (int tap = 0; tap < 9; ++tap) sum += texture(picture, vUv + reach * vec2(tap % 3 - 1, tap / 3 - 1));
  return sum / 9.0;
}
#else
vec4 Picture() { return texture(picture, vUv, kSharpen); }
#endif

void main() {
  vec4 color = vColor;
  if (vKind > 0.0) {
    float field = textureLod(glyphs, vUv, 0.0).r;
    float perPixel = length(vec2(dFdx(field), dFdy(field)));
    color.a *= clamp((field - vKind) / max(perPixel, 0.0001) + 0.5, 0.0, 1.0);
  } else if (vKind == 0.0) {
    vec4 texel = Picture();
    if (premultiplied > 0.0) texel.rgb /= max(texel.a, 0.004);
    color *= texel;
  }
#ifdef EFFECTS
  color = vec4(min(Recolor(color.rgb), 1.0), color.a * ShapeCover());
#endif
  result = vec4(color.rgb * color.a, color.a * covers);
}
)";

}  // namespace tide
