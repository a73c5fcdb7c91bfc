/*
 * Turns a sorted draw list into instanced OpenGL calls. Draw writes one Instance for each entry
 * into a single buffer, in sorted order, then joins neighbours that can share a call; DrawBatch
 * picks the program and state for each pass, and Submit points the attributes at the batch's part
 * of the buffer. SetView has to come before Draw, as the programs read the view from the buffer it
 * binds. Drawing starts and ends with ResetState, so no state leaks from one user to the next.
 */
#include "engine/render/gl/mesh_drawer.h"

#include <GLES3/gl3.h>

#include "engine/render/mesh_renderer.h"

namespace tide {

namespace {

constexpr int kFirstInstanceAttribute = 5;

void WriteRows(const Mat4& matrix, Vec4* rows) {
  // Turns columns into rows and drops the fourth, which is 0, 0, 0, 1 for a matrix that only
  // moves, turns and scales. The translation ends up in each row's w.
  for (int i = 0; i < 3; ++i) rows[i] = {matrix.m[i], matrix.m[4 + i], matrix.m[8 + i], matrix.m[12 + i]};
}

void SetSwitch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

std::pair<GLenum, GLenum> BlendFactors(BlendMode mode) {
  switch (mode) {
    case BlendMode::Alpha: return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Premultiplied: return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    case BlendMode::Additive: return {GL_SRC_ALPHA, GL_ONE};
    case BlendMode::Multiply: return {GL_DST_COLOR, GL_ZERO};
    default: return {GL_ONE, GL_ZERO};
  }
}

GLenum BlendFactor(const Material& material, const std::string& property, GLenum fallback) {
  // Materials give blend factors as indices into this table: 5 for the source and 10 for the
  // destination make ordinary alpha blending. The index is clamped, so a stray number cannot read
  // past the end.
  constexpr GLenum kByNumber[] = {GL_ZERO,
                                  GL_ONE,
                                  GL_DST_COLOR,
                                  GL_SRC_COLOR,
                                  GL_ONE_MINUS_DST_COLOR,
                                  GL_SRC_ALPHA,
                                  GL_ONE_MINUS_SRC_COLOR,
                                  GL_DST_ALPHA,
                                  GL_ONE_MINUS_DST_ALPHA,
                                  GL_SRC_ALPHA_SATURATE,
                                  GL_ONE_MINUS_SRC_ALPHA};
  const std::optional<Vec4> number = material.FindValue(property);
  return number ? kByNumber[Clamp(RoundToInt(number->x), 0, 10)] : fallback;
}

bool FlagOf(const Material& material, const std::string& property, bool fallback) {
  const std::optional<Vec4> value = material.FindValue(property);
  return value ? value->x != 0 : fallback;
}

void ApplyState(const ShaderPass& pass, const Material& material) {
  auto [source, destination] = BlendFactors(pass.blend);
  source = BlendFactor(material, "_SrcBlend", source);
  destination = BlendFactor(material, "_DstBlend", destination);
  // One and zero simply replace what is there, so blending can stay off.
  SetSwitch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
  const bool covers = destination == GL_ONE_MINUS_SRC_ALPHA;
  // Alpha gets factors of its own. Where the source covers the target, coverage adds up: 0.5 over
  // 0.5 gives 0.75. In the other modes the target keeps its alpha.
  glBlendFuncSeparate(source, destination, covers ? GL_ONE : GL_ZERO, covers ? GL_ONE_MINUS_SRC_ALPHA : GL_ONE);
  SetSwitch(GL_CULL_FACE, pass.cull != CullMode::Off);
  glCullFace(pass.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  SetSwitch(GL_DEPTH_TEST, FlagOf(material, "_ZTest", pass.depthTest));
  glDepthMask(FlagOf(material, "_ZWrite", pass.depthWrite));
}

bool IsWanted(const ShaderPass& pass, const Material& material) {
  // The material's own value wins over the global one; a pass without a condition is always drawn.
  return pass.onlyWith.empty() || FlagOf(material, pass.onlyWith, Shader::globals().GetFloat(pass.onlyWith) != 0);
}

bool ShareACall(const DrawList::Entry& first, const DrawList::Entry& next) {
  const DrawItem &a = first.item, &b = next.item;
  // Whatever DrawBatch and Submit read from the first entry alone has to be equal here. Matrix,
  // colour and uvRect may differ, because each instance carries its own.
  return a.mesh == b.mesh && a.material == b.material && a.texture == b.texture && a.firstIndex == b.firstIndex &&
         a.indexCount == b.indexCount && first.mirrored == next.mirrored && a.bones.empty() && b.bones.empty() &&
         a.material->enableInstancing;
}

void UploadBones(std::span<const Mat4> bones, int location) {
  Vec4 rows[SkinnedMeshRenderer::kMaxBones * 3];
  // Bones past the limit are left out, so that `rows` cannot overflow.
  const int count = std::min<int>(bones.size(), SkinnedMeshRenderer::kMaxBones);
  for (int i = 0; i < count; ++i) WriteRows(bones[i], rows + i * 3);
  glUniform4fv(location, count * 3, &rows[0].x);
}

}  // namespace

MeshDrawer::Instance::Instance(const DrawItem& item) : color(item.color), uvRect(item.uvRect) {
  WriteRows(item.matrix, rows);
}

void MeshDrawer::ResetState() {
  for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
    glDisable(capability);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glBlendEquation(GL_FUNC_ADD);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

void MeshDrawer::Clear(std::optional<Color> color) {
  // glClear obeys the scissor test and the write masks, so a pass that had turned depth writing
  // off would otherwise leave the old depth in place.
  ResetState();
  // The colour is stored multiplied by its alpha: (1, 0.5, 0) at alpha 0.5 clears to (0.5, 0.25,
  // 0).
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void MeshDrawer::SetView(const ViewUniforms& view) {
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer_.id());
  glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);
}

void MeshDrawer::Draw(const DrawList& list, const Options& options) {
  std::vector<const DrawList::Entry*> entries = list.Sorted();
  if (options.shadowPass) {
    // Blended items cast no shadow.
    std::erase_if(entries, [](const DrawList::Entry* entry) { return entry->queue >= Shader::kTransparentQueue; });
  }
  if (entries.empty()) return;
  instances_.clear();
  // Instances follow the order of the entries, so an entry's index is also its place in the
  // buffer.
  for (const DrawList::Entry* entry : entries) instances_.emplace_back(entry->item);
  UploadInstances();

  ResetState();
  for (size_t first = 0, end = 0; first < entries.size(); first = end) {
    // Starts one past `first`, so a batch has at least one entry. Entries A, A, B give a batch of
    // two from 0 and a batch of one from 2.
    for (++end; end < entries.size() && ShareACall(*entries[first], *entries[end]);) ++end;
    DrawBatch(*entries[first], first, end - first, options);
  }
  ResetState();
}

void MeshDrawer::UploadInstances() {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  glBufferData(GL_ARRAY_BUFFER, instances_.size() * sizeof(Instance), instances_.data(), GL_STREAM_DRAW);
}

void MeshDrawer::DrawBatch(const DrawList::Entry& first, int firstInstance, int instanceCount, const Options& options) {
  const DrawItem& item = first.item;
  const Material& material = options.material ? *options.material : *item.material;
  unsigned variant = options.lighting;
  if (!item.bones.empty()) variant |= ShaderProgram::kSkinned;
  if (item.texture || material.mainTexture()) variant |= ShaderProgram::kTextured;
  if (material.IsKeywordEnabled("_ALPHATEST_ON")) variant |= ShaderProgram::kCutout;

  Shader& shader = *material.shader();
  // Clockwise triangles are the front here; a mirrored matrix reverses their winding, and culling
  // would then remove the wrong side.
  glFrontFace(first.mirrored ? GL_CCW : GL_CW);
  for (int pass = 0; pass < shader.passes.count(); ++pass) {
    if (!IsWanted(shader.passes[pass], material)) continue;
    ShaderProgram& program = shader.Program(pass, variant);
    // Has to come before the bones, since glUniform calls act on the program in use.
    program.Use(material, item.texture);
    if (!item.bones.empty()) UploadBones(item.bones, program.bonesLocation());
    ApplyState(shader.passes[pass], material);
    (options.shadowPass ? stats.shadowTriangles : stats.triangles) += Submit(item, firstInstance, instanceCount);
  }
}

void MeshDrawer::FillTarget(Texture& source, Material& material, int pass) {
  // Without an earlier SetView there would be no buffer behind the programs' view block.
  if (!viewBuffer_.exists()) SetView({});
  const DrawItem item{.mesh = Mesh::Quad().get()};
  instances_.assign(1, Instance(item));
  UploadInstances();
  // The state of the material's pass is not applied, so the quad overwrites the target without
  // blending or depth test.
  ResetState();
  material.shader()->Program(pass, ShaderProgram::kFullScreen | ShaderProgram::kTextured).Use(material, &source);
  Submit(item, 0, 1);
  ResetState();
}

int MeshDrawer::Submit(const DrawItem& item, int firstInstance, int instanceCount) {
  item.mesh->Bind();
  // Each glVertexAttribPointer call records the buffer bound at that moment, so this has to follow
  // the mesh's Bind, which may bind others.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id());
  for (size_t i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
    const GLuint attribute = kFirstInstanceAttribute + i;
    // OpenGL ES 3.0 has no parameter for a first instance, so the batch's start goes into the
    // offset.
    const size_t offset = firstInstance * sizeof(Instance) + i * sizeof(Vec4);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
    // Moves on once per instance instead of once per vertex.
    glVertexAttribDivisor(attribute, 1);
  }
  const int indexCount = item.DrawnIndexCount();
  // The start is given in bytes: a first index of 6 becomes 24.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<void*>(item.firstIndex * sizeof(uint32_t)), instanceCount);
  ++stats.drawCalls;
  // Triangles over all instances: 36 indices drawn 10 times count as 120.
  return indexCount / 3 * instanceCount;
}

}  // namespace tide
