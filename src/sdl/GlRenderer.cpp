/*
 * Draws a RenderFrame with OpenGL: first the world's instanced meshes, then particles, labels,
 * overlay and interface as flat quads on top. Render syncs the GPU copies of the mesh library,
 * DrawWorld draws solid groups and then translucent ones, and DrawScreenQuads gathers the
 * remaining items into the shared batch quads_, which FlushQuads sends run by run. A TextureId of
 * 0 or more is an index into textures_; negative ids stand for the glyph texture or for none. Init
 * must succeed before anything is drawn, and every call needs the GL context current. Each pass
 * puts back the masks it changed, because the next frame's clear depends on them.
 */
#include "sdl/GlRenderer.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/SpriteAtlas.h"
#include "sdl/DriverAllocations.h"

namespace cacao {

namespace {

// Locations 0 to 2 advance per vertex and are set in UploadMesh; 3 to 6 are the four columns of
// the instance's matrix and 7 its colour, set in PointInstances. Changing a location means
// changing those too. On the paint rule: a vertex grey of 0.8 passes both steps and shows the
// instance colour times 0.8, while 0.9, 0.7, 0.6 fails them, as its lowest channel is below 0.7,
// and keeps its own colour.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColour;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColour;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform float uAmbient;
uniform int uTranslucent;
out vec4 vColour;
void main() {
  gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
  // Normals follow the inverse transpose; for a rotation times a scale that is the model
  // matrix divided by the squared scale of each axis.
  mat3 m = mat3(iModel);
  vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-8));
  vec3 n = normalize(m * (aNormal / scale2));
  if (uTranslucent == 1) {
    // A soft shadow: the vertex colour is how much of the tint covers the ground there.
    vColour = vec4(iColour.rgb, iColour.a * aColour.r);
    return;
  }
  float sun = max(dot(n, -normalize(uLightDirection)), 0.0);
  // White and light grey parts of a model take the draw colour, shaded by their grey (the
  // darker lumps of a crown); coloured parts (skin, tyres, glass) keep their own.
  float lo = min(aColour.r, min(aColour.g, aColour.b));
  float hi = max(aColour.r, max(aColour.g, aColour.b));
  float paint = step(0.7, lo) * step(hi - lo, 0.004);
  vec3 base = mix(aColour, iColour.rgb * aColour.r, paint);
  // Warm sunlight, a cooler sky in the shade; the less ambient light, the stronger both
  // tints (with ambient 1 every colour shows exactly as given).
  float tint = 1.0 - uAmbient;
  vec3 sky = mix(vec3(1.0), vec3(0.82, 0.88, 1.12), tint);
  vec3 sunlight = mix(vec3(1.0), vec3(1.15, 1.0, 0.78), tint);
  vec3 light = uAmbient * sky + tint * sun * sunlight;
  vColour = vec4(base * light, iColour.a);
}
)";

// Lighting is finished in the vertex shader, so a fragment only takes the colour interpolated
// across its triangle.
const char* kMeshFragment = R"(
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// Takes positions in pixels from the top left corner. On an 800 by 600 surface, (0, 0) becomes
// (-1, 1), (400, 300) the centre and (800, 600) becomes (1, -1).
const char* kQuadVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uSurface;
out vec2 vUv;
out vec4 vColour;
void main() {
  gl_Position = vec4(aPosition.x / uSurface.x * 2.0 - 1.0, 1.0 - aPosition.y / uSurface.y * 2.0, 0.0, 1.0);
  vUv = aUv;
  vColour = aColour;
}
)";

// FlushQuads picks the mode per run: 0 is flat colour, 1 multiplies by a picture, 2 reads the
// one-channel glyph texture, where red is coverage and the colour comes from the vertex alone.
const char* kQuadFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uTextured;
out vec4 fragColour;
void main() {
  if (uTextured == 1) fragColour = vColour * texture(uTexture, vUv);
  else if (uTextured == 2) fragColour = vec4(vColour.rgb, vColour.a * texture(uTexture, vUv).r);  // glyph coverage
  else fragColour = vColour;
}
)";

// With a buffer bound, GL reads this pointer argument as a byte offset into the buffer; it is not
// an address to follow.
void* Offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Translucent things (shadows, the interface) lay their colour over what is drawn and leave
// the picture opaque: a screenshot never comes out see-through where a panel is.
void BlendOver() {
  glEnable(GL_BLEND);
  // The second pair of factors is for alpha: the source counts for nothing and the target keeps
  // its own. At alpha 0.25 the colour becomes a quarter new and three quarters old, while the
  // target's alpha stays as it was.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

// A white dot that fades out towards its rim: each particle is drawn through it.
Picture Puff() {
  constexpr int kSize = 32;
  Picture dot(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured at pixel centres so the dot is symmetric: column 0 gives -0.969 and column 31
      // gives 0.969.
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // The factor 2.5 keeps the middle solid: up to 0.6 of the radius edge is at least 0.4 and
      // alpha is 255, then it falls to 0 at the rim. At 0.8 of the radius edge is 0.2 and alpha
      // about half.
      dot.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(255.0f * std::min(1.0f, edge * 2.5f))});
    }
  }
  return dot;
}

// The instance attributes of a run point into the shared per-frame buffer at its first
// instance: GL 3.3 has no base-instance draw.
void PointInstances(std::uint32_t first) {
  // Needs the mesh's vertex array and instanceBuffer_ both bound, since each pointer call records
  // the buffer bound at that moment. A run starting at instance 10 reads from ten InstanceData
  // sizes into the buffer.
  const std::size_t base = first * sizeof(InstanceData);
  for (int column = 0; column < 4; ++column) {
    // A mat4 attribute takes four consecutive locations, one per column, each 16 bytes after the
    // one before.
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(base + offsetof(InstanceData, model) + sizeof(glm::vec4) * column));
  }
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData), Offset(base + offsetof(InstanceData, colour)));
}

}  // namespace

GlRenderer::~GlRenderer() {
  // Handles still at 0 are skipped, so the deletes in this body do nothing for a renderer whose
  // Init never ran. The puff texture needs no line of its own, being one of textures_.
  ReleaseMeshes();
  if (glyphTexture_) glDeleteTextures(1, &glyphTexture_);
  if (!textures_.empty()) glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
  if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
}

bool GlRenderer::Init(std::string& error) {
  DriverAllocations driver;
  // If a program fails to build, error holds its text and ready_ stays false, which makes Render,
  // Capture and the texture methods decline their work.
  if (!meshProgram_.Build(kMeshVertex, kMeshFragment, error)) return false;
  if (!quadProgram_.Build(kQuadVertex, kQuadFragment, error)) return false;
  glGenBuffers(1, &instanceBuffer_);
  glGenBuffers(1, &quadBuffer_);
  glGenVertexArrays(1, &quadVao_);
  // The vertex array keeps this layout together with the buffer's name, so FlushQuads can refill
  // the buffer at any size without describing it again.
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, r)));
  glBindVertexArray(0);
  ready_ = glGetError() == GL_NO_ERROR;
  if (!ready_) error = "the GL context refused the renderer's buffers";
  // Must follow the assignment of ready_, because CreateTexture refuses while it is false.
  if (ready_) puffTexture_ = CreateTexture(Puff());
  return ready_;
}

void GlRenderer::ReleaseMeshes() {
  // The instance buffer is shared by all the meshes' vertex arrays and is not freed here.
  for (GpuMesh& gpu : meshes_) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vertices) glDeleteBuffers(1, &gpu.vertices);
    if (gpu.indices) glDeleteBuffers(1, &gpu.indices);
  }
  meshes_.clear();
}

void GlRenderer::UploadMesh(const Mesh& mesh, GpuMesh& gpu) {
  struct Vertex {
    glm::vec3 position, normal, colour;
  };
  std::vector<Vertex> vertices(mesh.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // A mesh may have fewer normals or colours than positions: the vertices left over get an
    // upward normal and white, and white makes them take the instance colour.
    vertices[i] = {mesh.positions[i], i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0),
                   i < mesh.colours.size() ? mesh.colours[i] : glm::vec3(1.0f)};
  }
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vertices);
  glGenBuffers(1, &gpu.indices);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  for (GLuint a = 0; a < 3; ++a) {
    glEnableVertexAttribArray(a);
    // The three vec3 fields lie one after another, so the attributes start at bytes 0, 12 and 24
    // of a 36-byte vertex. The order of Vertex has to match the shader's locations.
    glVertexAttribPointer(a, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(sizeof(glm::vec3) * a));
  }
  // The index buffer binding belongs to the bound vertex array, so this has to happen between
  // binding gpu.vao and releasing it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (GLuint a = 3; a < 8; ++a) {
    glEnableVertexAttribArray(a);
    // Divisor 1 moves these attributes on once per instance instead of once per vertex.
    glVertexAttribDivisor(a, 1);
  }
  // Only a starting point: DrawGroups aims the attributes again at the first instance of each
  // group.
  PointInstances(0);
  glBindVertexArray(0);
  gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
  gpu.triangles = static_cast<std::uint32_t>(mesh.TriangleCount());
  gpu.translucent = mesh.translucent;
}

void GlRenderer::SyncMeshes(const MeshLibrary& library) {
  // Nothing is uploaded while the library, its version and the mesh count are the same as last
  // time. Any difference rebuilds the whole set, so a change to one mesh costs an upload of all.
  if (syncedLibrary_ == &library && syncedVersion_ == library.version() && meshes_.size() == library.size()) return;
  ReleaseMeshes();
  meshes_.resize(library.size());
  // Each mesh lands at the index equal to its MeshId, which is how DrawGroups finds it.
  for (std::size_t i = 0; i < library.size(); ++i) UploadMesh(library.Get(static_cast<MeshId>(i)), meshes_[i]);
  syncedLibrary_ = &library;
  syncedVersion_ = library.version();
}

void GlRenderer::DrawFrame(RenderFrame& frame) {
  // Render draws into whichever framebuffer is bound, so the window's own is chosen here; Capture
  // binds its target instead.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  Render(frame, frame.drawOverlay);
}

void GlRenderer::Render(RenderFrame& frame, bool withOverlay) {
  if (!driverWarm_) {
    // The driver starts its rasteriser threads on the first draw and keeps them.
    DriverAllocations driver;
    // Set before the nested call, which then takes the normal path; set after it, the call would
    // repeat itself without end. The guard covers that whole first frame.
    driverWarm_ = true;
    Render(frame, withOverlay);
    return;
  }
  // Comes before any of the frame's lists are read. An uninitialised renderer still finishes and
  // counts the frame but makes no GL calls for it.
  frame.Finish();
  ++stats_.frames;
  stats_.drawCalls = stats_.instances = stats_.triangles = stats_.overlayItems = 0;
  if (!ready_) return;
  const FrameCamera& camera = frame.camera;
  glViewport(camera.viewport.x, camera.viewport.y, camera.viewport.z, camera.viewport.w);
  glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, camera.clearColour.a);
  glClearStencil(0);
  // glClear obeys the write masks. The stencil's is opened here, while the depth and colour masks
  // are put back at the end of DrawWorld and FlushQuads; left closed, they would keep the last
  // picture in place.
  glStencilMask(0xFF);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  // A frame without a mesh library still gets its clear and its screen quads.
  if (frame.meshes) {
    SyncMeshes(*frame.meshes);
    DrawWorld(frame);
  }
  DrawScreenQuads(frame, withOverlay);
}

void GlRenderer::DrawWorld(const RenderFrame& frame) {
  const auto& instances = frame.instances();
  if (instances.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);  // the world is opaque; blending would only cost fill on the software renderer
  // Stays bound until the groups are drawn, because PointInstances records whichever array buffer
  // is bound. Binding a vertex array does not change it, but binding another array buffer in
  // between would send the instances astray.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // orphan last frame's copy
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  glUseProgram(meshProgram_.id());
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(meshProgram_.Uniform("uLightDirection"), 1, glm::value_ptr(frame.camera.lightDirection));
  glUniform1f(meshProgram_.Uniform("uAmbient"), frame.camera.ambient);
  glUniform1i(meshProgram_.Uniform("uTranslucent"), 0);
  // The solid pass fills the depth buffer that the translucent pass then tests against.
  DrawGroups(frame, false);
  // Shadows go over the solid world they fall on, blended and writing no depth, so they
  // never hide a foot or a wheel standing in them.
  BlendOver();
  glDepthMask(GL_FALSE);
  glUniform1i(meshProgram_.Uniform("uTranslucent"), 1);
  DrawGroups(frame, true);
  // Left off, this would also stop the next frame's glClear from resetting the depth buffer.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void GlRenderer::DrawGroups(const RenderFrame& frame, bool translucent) {
  for (const InstanceGroup& group : frame.groups()) {
    // Empty groups and mesh ids outside the uploaded set are passed over, so a bad id costs its
    // group and not the frame.
    if (group.count == 0 || group.mesh < 0 || static_cast<std::size_t>(group.mesh) >= meshes_.size()) continue;
    const GpuMesh& gpu = meshes_[static_cast<std::size_t>(group.mesh)];
    // Called twice per frame; each group is drawn in just one of the two passes, decided by its
    // mesh.
    if (gpu.translucent != translucent) continue;
    glBindVertexArray(gpu.vao);
    PointInstances(group.first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(group.count));
    ++stats_.drawCalls;
    stats_.instances += group.count;
    // Triangles count per instance: 50 copies of a 12-triangle mesh add 600, in a single draw
    // call.
    stats_.triangles += gpu.triangles * group.count;
  }
}

void GlRenderer::BuildWorldQuads(const RenderFrame& frame) {
  const FrameCamera& camera = frame.camera;
  const float height = static_cast<float>(camera.viewport.w);
  // Pixels per world unit of the orthographic view, for particle sizes.
  const float pixelsPerUnit = camera.projection[1][1] * 0.5f * height;
  for (const ParticlePoint& p : frame.particles()) {
    glm::vec2 at;
    // A particle for which the camera gives no viewport point is left out.
    if (!camera.ToViewport(p.position, at)) continue;
    const float half = 0.5f * p.size * pixelsPerUnit;
    // The viewport point counts up from the bottom and quads count down from the top, hence the
    // flip before half the size is taken off.
    quads_.Quad({at.x - half, height - at.y - half, 2 * half, 2 * half}, p.colour, puffTexture_, {0, 0, 1, 1});
  }
  // Labels are in the interface's font, laid out by the engine; they stay under the interface.
  worldLabels_.Build(frame, labelQuads_);
  // Uses the same path as the interface, so labels share the glyph texture; being added before the
  // overlay, they end up beneath it.
  AddInterfaceQuads(labelQuads_, height);
}

void GlRenderer::BuildOverlayQuads(const RenderFrame& frame) {
  for (const OverlayItem& item : frame.overlay()) {
    // Marks where this item's vertices begin, so that ClipFrom below cuts only them and not the
    // items already in the batch.
    const std::uint32_t first = quads_.vertexCount();
    quads_.SetStencil(item.stencil, item.stencilRef);
    if (item.kind == OverlayItem::Kind::Quad) {
      // An id that is not in textures_ is drawn as flat colour in the item's rectangle.
      const bool known = item.texture >= 0 && static_cast<std::size_t>(item.texture) < textures_.size();
      quads_.Quad(item.rect, item.colour, known ? item.texture : kNoTexture, item.uv);
    } else {
      const std::string_view text = frame.Text(item.first, item.length);
      float x = item.rect.x;
      // A rectangle with a width centres the text: x 100, width 200 and a text 80 wide start at
      // 160. With no width the text starts at x itself.
      if (item.rect.z > 0) x += (item.rect.z - quads_.TextWidth(text, item.fontSize)) / 2;
      quads_.Text(text, {x, item.rect.y}, item.fontSize, item.colour);
    }
    if (item.clip.z > 0) quads_.ClipFrom(first, item.clip);
    ++stats_.overlayItems;
  }
  // The batch keeps its stencil state, so it is put back to unmasked for whatever is added next.
  quads_.SetStencil(UIStencil::Inside, 0);
}

void GlRenderer::BuildInterfaceQuads(const RenderFrame& frame) {
  AddInterfaceQuads(frame.ui, static_cast<float>(frame.camera.viewport.w));
  // Counted here and not in AddInterfaceQuads, so that the world's labels, which go through that
  // method too, stay out of the figure.
  stats_.overlayItems += static_cast<std::uint32_t>(frame.ui.quads.size());
}

void GlRenderer::AddInterfaceQuads(const UIDrawList& list, float height) {
  for (const UIQuad& q : list.quads) {
    TextureId texture = kNoTexture;
    if (q.texture == UITexture::Glyphs)
      texture = kGlyphTexture;
    else if (q.texture == UITexture::Sprite)
      texture = SpriteTexture(q.atlas);
    // The toolkit counts y up from the bottom; the quads here count down from the top.
    const glm::vec2 corners[4] = {{q.corners[0].x, height - q.corners[0].y},
                                  {q.corners[1].x, height - q.corners[1].y},
                                  {q.corners[2].x, height - q.corners[2].y},
                                  {q.corners[3].x, height - q.corners[3].y}};
    // Set for each quad, because masks and the quads inside them follow one another in the list
    // and its order decides what is masked.
    quads_.SetStencil(q.stencil, q.stencilRef);
    quads_.Corners(corners, q.uvMin, q.uvMax, q.color, texture);
    // Stays true once a glyph quad has been seen in this frame; DrawScreenQuads then brings the
    // texture up to date before the flush.
    glyphsUsed_ = glyphsUsed_ || texture == kGlyphTexture;
  }
  quads_.SetStencil(UIStencil::Inside, 0);
}

void GlRenderer::UploadGlyphs() {
  GlyphAtlas& atlas = FontLibrary::Current().atlas();
  // The atlas keeps track of changes per reader, so a different current atlas needs a reader of
  // its own.
  if (glyphAtlas_ != &atlas) {
    glyphAtlas_ = &atlas;
    glyphReader_ = atlas.AddReader();
  }
  // The full upload is for the first use and for a new atlas generation; otherwise the changed
  // region is enough.
  const bool fresh = !glyphTexture_ || glyphGeneration_ != atlas.generation();
  if (!glyphTexture_) glGenTextures(1, &glyphTexture_);
  glBindTexture(GL_TEXTURE_2D, glyphTexture_);
  // Rows are one byte per pixel. Under GL's default alignment of 4, a width such as 510 would be
  // read as 512 bytes per row and the picture would slant.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (fresh) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glyphGeneration_ = atlas.generation();
    // The result is dropped on purpose: everything has just been uploaded, and without this the
    // next frame would send the same region again.
    atlas.TakeDirty(glyphReader_);
    return;
  }
  // Only the glyphs rasterised since the last frame go up.
  const GlyphAtlas::Region dirty = atlas.TakeDirty(glyphReader_);
  if (dirty.w <= 0 || dirty.h <= 0) return;
  // The region is cut from the full atlas, so GL has to step a whole atlas row between its lines.
  // In an atlas 512 wide, a region at x 8, y 2 starts at byte 2 * 512 + 8 = 1032.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, atlas.width());
  glTexSubImage2D(GL_TEXTURE_2D, 0, dirty.x, dirty.y, dirty.w, dirty.h, GL_RED, GL_UNSIGNED_BYTE,
                  atlas.pixels().data() + static_cast<std::size_t>(dirty.y) * atlas.width() + dirty.x);
  // Back to tightly packed rows, which the uploads in CreateTexture and UpdateTexture count on.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

TextureId GlRenderer::SpriteTexture(std::uint16_t id) {
  // Marks a slot not tried yet, as opposed to kNoTexture, which is the remembered answer of a
  // failed try. Without the difference a missing file would be opened again for every quad.
  constexpr TextureId kNotLoaded = -3;
  if (id < spriteTextures_.size() && spriteTextures_[id] != kNotLoaded) return spriteTextures_[id];
  // Ids may arrive in any order, so the slots skipped over are filled as not tried.
  if (spriteTextures_.size() <= id) spriteTextures_.resize(static_cast<std::size_t>(id) + 1, kNotLoaded);
  TextureId made = kNoTexture;
  const SpriteAtlas* atlas = SpriteAtlas::ById(id);
  // An id with no atlas gives kNoTexture without a message; the error below is for a file that
  // cannot be read.
  if (atlas) {
    const std::string file = (Resources::root() / atlas->image()).string();
    int w = 0, h = 0, channels = 0;
    // The last argument makes the loader deliver four channels whatever the file holds, which is
    // why the copy below is w * h * 4 bytes. The loader's memory is freed as soon as it is copied.
    if (unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4)) {
      Picture picture(w, h);
      std::copy(pixels, pixels + static_cast<std::size_t>(w) * h * 4, picture.pixels.begin());
      stbi_image_free(pixels);
      made = CreateTexture(picture);
    } else {
      Log::Error("cannot read the sprite atlas picture ", file);
    }
  }
  spriteTextures_[id] = made;  // a missing picture is reported once and drawn as flat colour
  return made;
}

void GlRenderer::DrawScreenQuads(const RenderFrame& frame, bool withOverlay) {
  quads_.Clear();
  glyphsUsed_ = false;
  // The order of building is the order of painting, as there is no depth test here: particles and
  // labels first, then the overlay, then the interface on top.
  BuildWorldQuads(frame);
  if (withOverlay) {
    BuildOverlayQuads(frame);
    BuildInterfaceQuads(frame);
  }
  if (glyphsUsed_) UploadGlyphs();  // after every text is laid out: all its glyphs are in the atlas
  FlushQuads(glm::vec2(frame.camera.viewport.z, frame.camera.viewport.w));
}

void GlRenderer::FlushQuads(glm::vec2 surface) {
  if (quads_.vertices().empty()) return;
  // Later quads have to cover earlier ones whatever depth the world left behind.
  glDisable(GL_DEPTH_TEST);
  BlendOver();
  glUseProgram(quadProgram_.id());
  glUniform2f(quadProgram_.Uniform("uSurface"), surface.x, surface.y);
  glUniform1i(quadProgram_.Uniform("uTexture"), 0);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(quads_.vertices().size() * sizeof(QuadVertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, quads_.vertices().data());
  glActiveTexture(GL_TEXTURE0);
  for (const QuadRun& run : quads_.runs()) {
    const bool glyphs = run.texture == kGlyphTexture;
    // A run whose id is neither the glyphs nor a known texture falls to mode 0 and binds nothing.
    const bool textured = run.texture >= 0 && static_cast<std::size_t>(run.texture) < textures_.size();
    glUniform1i(quadProgram_.Uniform("uTextured"), glyphs ? 2 : textured ? 1 : 0);
    if (glyphs)
      glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    else if (textured)
      glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(run.texture)]);
    // Before each draw, since the masks depend on the runs going out in order: a Push has to have
    // drawn before the quads that test against its count.
    ApplyStencil(run);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
    ++stats_.drawCalls;
  }
  glDisable(GL_STENCIL_TEST);
  // The last run may have been a Pop, which turns colour writes off; the next clear and the world
  // need them on.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glBindVertexArray(0);
}

// A mask's rectangle counts up the stencil where its enclosing masks drew (Push) and down
// again when its subtree is done (Pop), writing no colour; quads inside a mask draw where the
// count equals their depth, Outside quads (the darkening around a hole) where it does not.
void GlRenderer::ApplyStencil(const QuadRun& run) {
  const bool colour = run.stencil == UIStencil::Inside || run.stencil == UIStencil::Outside;
  glColorMask(colour, colour, colour, colour);
  // Depth 0 lies in no mask, so the stencil test can be left out altogether.
  if (run.stencil == UIStencil::Inside && run.stencilRef == 0) {
    glDisable(GL_STENCIL_TEST);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  glStencilMask(0xFF);
  switch (run.stencil) {
    case UIStencil::Inside:
      glStencilFunc(GL_EQUAL, run.stencilRef, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
    case UIStencil::Push:
      // A Push carries the depth it creates: with reference 2 it draws where the count is 1 and
      // leaves 2, so a nested mask only grows inside its parent. The Pop with reference 2 turns
      // those pixels back to 1.
      glStencilFunc(GL_EQUAL, run.stencilRef - 1, 0xFF);
      // Only the third operation matters here: the depth test is off, which GL treats as passed.
      glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
      break;
    case UIStencil::Pop:
      glStencilFunc(GL_EQUAL, run.stencilRef, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
      break;
    case UIStencil::Outside:
      glStencilFunc(GL_NOTEQUAL, run.stencilRef, 0xFF);
      glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
      break;
  }
}

TextureId GlRenderer::CreateTexture(const Picture& image) {
  // Before Init has succeeded, or for an empty picture, the caller gets kNoTexture, which the
  // quads draw as flat colour.
  if (!ready_ || image.empty()) return kNoTexture;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  textures_.push_back(texture);
  // The id is the place in textures_. New textures go at the end, so ids handed out earlier keep
  // their meaning.
  return static_cast<TextureId>(textures_.size() - 1);
}

bool GlRenderer::UpdateTexture(TextureId id, const Picture& image) {
  if (!ready_ || image.empty() || id < 0 || static_cast<std::size_t>(id) >= textures_.size()) return false;
  glBindTexture(GL_TEXTURE_2D, textures_[static_cast<std::size_t>(id)]);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Writes into the storage CreateTexture made, from its first pixel. The picture should have the
  // same size: a smaller one replaces only part of the texture, and a larger one is refused by GL,
  // which gives false.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return glGetError() == GL_NO_ERROR;
}

bool GlRenderer::Capture(RenderFrame& frame, bool withOverlay, Picture& out, std::string& error) {
  if (!ready_) {
    error = "the GL renderer is not initialised";
    return false;
  }
  const glm::ivec4 viewport = frame.camera.viewport;
  // The target reaches to the viewport's far corner, not just its size, because Render keeps the
  // viewport's offset: a viewport at (10, 20) of 800 by 600 needs 810 by 620.
  if (!captureTarget_.Ensure(viewport.x + viewport.z, viewport.y + viewport.w, captureSamples_, error)) return false;
  // Has to come before Render, which draws into the framebuffer it finds bound.
  captureTarget_.Bind();
  Render(frame, withOverlay);
  return captureTarget_.Read(out, error);
}

}  // namespace cacao
