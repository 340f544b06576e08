#pragma once
#include <filesystem>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Coroutine.h"

namespace cacao {

// Developer tool: F12 captures the world as the main camera renders it, Shift+F12 the
// whole screen with the interface, into screenshots/ in the data folder as
// "<seconds since 1970>.png".
class KestrelShotScreen : public Component {
  CACAO_COMPONENT(KestrelShotScreen)

 public:
  void ShotScreen();
  void ShotScreenUI();
  // Where the last capture went (empty before the first) and whether it was written.
  const std::filesystem::path& lastFile() const { return lastFile_; }
  bool lastOk() const { return lastOk_; }
  // The file name of a capture taken at `secondsSince1970`: the number in its shortest
  // round-trip text, then ".png".
  static std::string FileName(double secondsSince1970);

 protected:
  void Update() override;

 private:
  Coroutine ShotScreenCore(bool hasUI);
  bool Write(bool hasUI);

  std::filesystem::path lastFile_;
  bool lastOk_ = false;
};

}  // namespace cacao
