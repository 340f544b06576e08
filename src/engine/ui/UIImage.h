#pragma once
#include <functional>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UIFields.h"

namespace cacao {

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
CACAO_ENUM_FIELD(ImageType, "Simple", "Sliced", "Filled")
enum class FillMethod : std::uint8_t { Horizontal, Vertical };
CACAO_ENUM_FIELD(FillMethod, "Horizontal", "Vertical")

// The interface's image element (named apart from the renderer's pixel Image): a picture (or a flat colour when it has
// none) stretched over its rectangle, drawn whole, sliced (borders kept, middle stretched) or filled: only the first
// `fillAmount` of it, from the left or the bottom (fillOrigin 0) or from the right or the top (fillOrigin 1).
class UIImage : public Graphic {
  CACAO_COMPONENT(UIImage)

 public:
  std::string sprite;  // "Atlas/sprite"; empty draws the colour alone
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  // The per-image hit filter (set by code): given the tap's screen point, false lets the
  // tap through. Classes derived from UIImage may override IsRaycastLocationValid instead.
  std::function<bool(const glm::vec2& screenPoint)> hitFilter;

  void Fields(JsonFields& f) override;
  void Fill(UIDrawContext& context) override;
  bool IsRaycastLocationValid(const glm::vec2& screenPoint) const override;

  // The picture drawn now (absent for a flat colour).
  const Sprite* currentSprite();
  void SetSprite(const Sprite* s);
  // The picture's own size (0 without one).
  glm::vec2 nativeSize();

 private:
  void FillSimple(UIDrawContext& c, const Rect& r, const glm::vec4& drawColor);
  void FillSliced(UIDrawContext& c, const Rect& r, const glm::vec4& drawColor);
  void FillFilled(UIDrawContext& c, const Rect& r, const glm::vec4& drawColor);
  void Emit(UIDrawContext& c, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
            const glm::vec2& uvMax, const glm::vec4& drawColor);

  const Sprite* sprite_ = nullptr;
  std::string resolvedName_;
};

}  // namespace cacao
