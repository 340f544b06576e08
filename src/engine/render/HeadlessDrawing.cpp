/*
 * Builds and counts a frame each time the engine's draw hook runs, keeping the latest counts for
 * stats().
 */
#include "engine/render/HeadlessDrawing.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldRenderer.h"

namespace cacao {

namespace {

struct Drawing {
  RenderFrame frame;
  NullRenderer renderer;
};

RenderStats g_stats;

}  // namespace

void HeadlessDrawing::Attach(Engine& engine) {
  g_stats = RenderStats{};
  // The hook owns the frame and renderer through this pointer, so both outlive Attach and are
  // reused between frames.
  engine.SetDrawHook([drawing = std::make_shared<Drawing>()](Engine&) {
    WorldRenderer::Current().Build(drawing->frame, Screen::width(), Screen::height());
    drawing->renderer.DrawFrame(drawing->frame);
    g_stats = drawing->renderer.stats();
  });
}

RenderStats HeadlessDrawing::stats() { return g_stats; }

}  // namespace cacao
