/*
 * Finishes each frame as a drawing backend would, then counts its groups and batches instead of
 * drawing them. The per-frame counts start over on every call, while `frames` keeps adding up.
 */
#include "engine/render/NullRenderer.h"

namespace cacao {

void NullRenderer::DrawFrame(RenderFrame& frame) {
  frame.Finish();
  ++stats_.frames;
  stats_.drawCalls = 0;
  stats_.instances = 0;
  stats_.triangles = 0;
  for (const InstanceGroup& group : frame.groups()) {
    if (group.count == 0 || !frame.meshes || !frame.meshes->Has(group.mesh)) continue;
    ++stats_.drawCalls;
    stats_.instances += group.count;
    // Three instances of a 12-triangle box add 36.
    stats_.triangles += group.count * static_cast<std::uint32_t>(frame.meshes->Get(group.mesh).TriangleCount());
  }
  // Labels and particles go out as one batch each, like the GL backend's quads.
  if (!frame.texts().empty()) ++stats_.drawCalls;
  if (!frame.particles().empty()) ++stats_.drawCalls;
  stats_.overlayItems =
      frame.drawOverlay ? static_cast<std::uint32_t>(frame.overlay().size() + frame.ui.quads.size()) : 0;
  if (stats_.overlayItems > 0) ++stats_.drawCalls;
}

// Ids count up from 0; an empty picture gets kNoTexture and uses up no id.
TextureId NullRenderer::CreateTexture(const Picture& image) { return image.empty() ? kNoTexture : nextTexture_++; }

bool NullRenderer::Capture(RenderFrame& frame, bool, Picture&, std::string& error) {
  frame.Finish();
  error = "the headless renderer draws no pixels";
  return false;
}

}  // namespace cacao
