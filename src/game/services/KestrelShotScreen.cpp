#include "game/services/KestrelShotScreen.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenCapture.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(KestrelShotScreen)

std::string KestrelShotScreen::FileName(double secondsSince1970) {
  return NumberText::ShortestText(secondsSince1970) + ".png";
}

void KestrelShotScreen::Update() {
  const Input& input = Input::Current();
  if (!input.GetKeyDown(Key::F12)) return;
  if (input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift))
    ShotScreenUI();
  else
    ShotScreen();
}

void KestrelShotScreen::ShotScreen() { StartCoroutine(ShotScreenCore(false)); }

void KestrelShotScreen::ShotScreenUI() { StartCoroutine(ShotScreenCore(true)); }

Coroutine KestrelShotScreen::ShotScreenCore(bool hasUI) {
  // The frame is finished first, so the picture shows this frame's world as drawn.
  co_await WaitForEndOfFrame{};
  if (hasUI) co_await WaitForEndOfFrame{};
  Write(hasUI);
}

bool KestrelShotScreen::Write(bool hasUI) {
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::filesystem::path folder = Engine::Current().options().dataFolder / "screenshots";
  lastFile_ = folder / FileName(now);
  lastOk_ = false;
  Picture picture;
  std::string error;
  // The capture draws into its own target and the screen is drawn again next frame
  // whatever happens here: a failed write never leaves the camera off the screen.
  if (!ScreenCapture::Capture(hasUI, picture, error)) {
    Log::Error("screenshot failed: ", error);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !WritePng(picture, lastFile_, error)) {
    Log::Error("screenshot failed: ", ec ? "cannot create " + folder.string() + ": " + ec.message() : error);
    return false;
  }
  lastOk_ = true;
  Log::Info("screenshot written to ", lastFile_.string());
  return true;
}

}  // namespace cacao
