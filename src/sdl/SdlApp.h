#pragma once
#include <filesystem>

#include "sdl/SdlWindow.h"

namespace cacao {

class Engine;

// Plays the game in a window until the player closes it: events to Input, one engine
// frame per displayed frame, the world and the interface drawn by the GL renderer.
// Returns 0 when closed, 3 when the window or its GL context cannot be made (after one
// line on stderr naming what failed).
int RunWindowed(Engine& engine, const WindowOptions& options);

// Draws the current state of the world (and interface) once, off screen at `width` x
// `height`, and writes it as a PNG. The caller has stepped the game. Returns 0 when the
// file is written; otherwise prints one line saying why and returns 1.
int RenderScreenshot(Engine& engine, const std::filesystem::path& file, int width, int height);

}  // namespace cacao
