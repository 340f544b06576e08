/*
 * Draws one rectangle as a picture or a flat colour. Fill picks a path by imageType, and each path
 * ends in Emit, which adds a quad under the rectangle's canvas matrix. The picture is held twice,
 * as the stored name `sprite` and as the looked-up pointer sprite_. currentSprite brings the two
 * into step, and Emit reads sprite_ directly, so a path must call currentSprite before it emits.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>

namespace cacao {

CACAO_REGISTER_COMPONENT(UIImage)

void UIImage::Fields(JsonFields& f) {
  Graphic::Fields(f);
  f("sprite", sprite)("imageType", imageType)("fillMethod", fillMethod)("fillOrigin", fillOrigin)("fillAmount",
                                                                                                  fillAmount);
}

const Sprite* UIImage::currentSprite() {
  // `sprite` is public and may change at any time, so the name is compared at each call. Whatever
  // FindSprite gives is kept, even null: the same name is not looked up again.
  if (sprite != resolvedName_) {
    resolvedName_ = sprite;
    sprite_ = sprite.empty() ? nullptr : SpriteAtlas::FindSprite(sprite);
  }
  return sprite_;
}

void UIImage::SetSprite(const Sprite* s) {
  sprite_ = s;
  sprite = s ? s->atlas->name() + "/" + s->name : std::string();
  // Marking the name as resolved keeps currentSprite from looking it up and replacing the pointer
  // given here. Only the pointer is held, so the sprite must outlive its use.
  resolvedName_ = sprite;
}

glm::vec2 UIImage::nativeSize() {
  const Sprite* s = currentSprite();
  return s ? s->size : glm::vec2(0.0f);
}

bool UIImage::IsRaycastLocationValid(const glm::vec2& screenPoint) const {
  return !hitFilter || hitFilter(screenPoint);
}

void UIImage::Fill(UIDrawContext& context) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const glm::vec4 c = DrawColor(context);
  switch (imageType) {
    case ImageType::Simple:
      FillSimple(context, rt->rect(), c);
      break;
    case ImageType::Sliced:
      FillSliced(context, rt->rect(), c);
      break;
    case ImageType::Filled:
      FillFilled(context, rt->rect(), c);
      break;
  }
}

void UIImage::Emit(UIDrawContext& c, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                   const glm::vec2& uvMax, const glm::vec4& drawColor) {
  if (sprite_) {
    c.AddQuad(rectTransform()->canvasMatrix(), min, max, uvMin, uvMax, drawColor, UITexture::Sprite,
              sprite_->atlas->id());
  } else {
    c.AddQuad(rectTransform()->canvasMatrix(), min, max, uvMin, uvMax, drawColor, UITexture::Solid);
  }
}

void UIImage::FillSimple(UIDrawContext& c, const Rect& r, const glm::vec4& drawColor) {
  const Sprite* s = currentSprite();
  Emit(c, r.min, r.max(), s ? s->uvMin : glm::vec2(0.0f), s ? s->uvMax : glm::vec2(1.0f), drawColor);
}

void UIImage::FillSliced(UIDrawContext& c, const Rect& r, const glm::vec4& drawColor) {
  const Sprite* s = currentSprite();
  if (!s || s->border == glm::vec4(0.0f)) {
    FillSimple(c, r, drawColor);
    return;
  }
  // Borders shrink together when the rectangle is smaller than both of them.
  const glm::vec2 lowBorder(s->border.x, s->border.y), highBorder(s->border.z, s->border.w);
  const glm::vec2 need = lowBorder + highBorder;
  // Borders of 30 and 30 in a width of 40 need 60, so fit.x is 40/60 and each shrinks to 20,
  // leaving the middle column no width. The two axes shrink separately.
  const glm::vec2 fit(need.x > r.size.x ? r.size.x / need.x : 1.0f, need.y > r.size.y ? r.size.y / need.y : 1.0f);
  const float xs[4] = {r.min.x, r.min.x + lowBorder.x * fit.x, r.max().x - highBorder.x * fit.x, r.max().x};
  const float ys[4] = {r.min.y, r.min.y + lowBorder.y * fit.y, r.max().y - highBorder.y * fit.y, r.max().y};
  const glm::vec2 uvPerPixel = (s->uvMax - s->uvMin) / s->size;
  // The texture cuts use the full borders even when the drawn ones shrank, so a corner is scaled
  // down whole rather than cropped.
  const float us[4] = {s->uvMin.x, s->uvMin.x + lowBorder.x * uvPerPixel.x, s->uvMax.x - highBorder.x * uvPerPixel.x,
                       s->uvMax.x};
  const float vs[4] = {s->uvMin.y, s->uvMin.y + lowBorder.y * uvPerPixel.y, s->uvMax.y - highBorder.y * uvPerPixel.y,
                       s->uvMax.y};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // A zero border or a closed-up middle gives a cell without area, which is left out.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      Emit(c, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, drawColor);
    }
  }
}

void UIImage::FillFilled(UIDrawContext& c, const Rect& r, const glm::vec4& drawColor) {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  const Sprite* s = currentSprite();
  glm::vec2 min = r.min, max = r.max();
  glm::vec2 uvMin = s ? s->uvMin : glm::vec2(0.0f), uvMax = s ? s->uvMax : glm::vec2(1.0f);
  const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
  // The same fraction cuts the rectangle and the uv range, so the picture is uncovered, not
  // squeezed: 0.25 of a rectangle 200 wide draws 50 of it with a quarter of the uv width.
  const float cut = r.size[axis] * amount;
  const float uvCut = (uvMax[axis] - uvMin[axis]) * amount;
  if (fillOrigin == 0) {
    max[axis] = min[axis] + cut;
    uvMax[axis] = uvMin[axis] + uvCut;
  } else {
    min[axis] = max[axis] - cut;
    uvMin[axis] = uvMax[axis] - uvCut;
  }
  Emit(c, min, max, uvMin, uvMax, drawColor);
}

}  // namespace cacao
