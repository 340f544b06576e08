#include "engine/tween/TweenManager.h"

namespace cacao {

TweenManager& TweenManager::Current() {
  static TweenManager manager;
  return manager;
}

void TweenManager::UpdateGameTime(float) {}
void TweenManager::UpdateRealTime(float) {}
void TweenManager::Clear() {}

}  // namespace cacao
