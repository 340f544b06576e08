#pragma once
#include <string_view>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace cacao {

// A short message over the interface ("Sorry! The video is not ready.", "钻石不足") that
// pops in, rises 200 units, fades out and goes: one frame plus 2.14 seconds in all.
// Several tips may be up at once; each runs on its own from the same start place.
class GlobalGameTip : public Component {
  CACAO_COMPONENT(GlobalGameTip)

 public:
  Ref<Text> txtInfo;

  void Fields(JsonFields& f) override;

  // A new tip with the text, on the root object "Canvas"; null (logged) without a canvas
  // or the tip template "Global/GlobalGameTip".
  static GlobalGameTip* Show(std::string_view info);
  // "Sorry! The video is not ready." in the player's language.
  static GlobalGameTip* ShowNoAdsTip();
  static GlobalGameTip* VideoNotReadyTip();

 protected:
  void Start() override;

 private:
  Coroutine Run();
};

}  // namespace cacao
