/*
 * Converts points in two steps, with UISystem linking screen and canvas and the rectangle's
 * canvasMatrix linking canvas and local coordinates.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/UISystem.h"

namespace cacao {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const glm::vec2& screenPoint,
                                                              glm::vec2& local) {
  const glm::mat4& m = rect.canvasMatrix();
  // The rectangle's x and y axes as seen on the canvas; no area means no point maps back.
  const float determinant = m[0][0] * m[1][1] - m[1][0] * m[0][1];
  // Also keeps the division below away from zero; `local` is left unset on this path.
  if (std::abs(determinant) < 1e-8f) return false;
  const glm::vec2 canvas = UISystem::Current().ScreenToCanvas(screenPoint, rect);
  const glm::vec2 d(canvas.x - m[3][0], canvas.y - m[3][1]);
  // Inverts the 2 x 2 part of the matrix. With scale 2 and d = (20, 10) the determinant is 4 and
  // local is (40 / 4, 20 / 4) = (10, 5).
  local = {(d.x * m[1][1] - d.y * m[1][0]) / determinant, (d.y * m[0][0] - d.x * m[0][1]) / determinant};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint) {
  glm::vec2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

glm::vec2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform& rect, const glm::vec2& local) {
  const glm::vec4 c = rect.canvasMatrix() * glm::vec4(local, 0.0f, 1.0f);
  return UISystem::Current().CanvasToScreen({c.x, c.y}, rect);
}

}  // namespace cacao
