#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "support/TestGame.h"

namespace cacao::test {

// A headless game with one root canvas on a screen of the given size, and a quick way to
// place rectangles in it.
class UITestScene {
 public:
  explicit UITestScene(glm::vec2 screen = {1080.0f, 1920.0f}) : oldScreen_(UISystem::Current().screenSize()) {
    UISystem::Current().SetScreenSize(screen);
    canvas = game.world().Create("Canvas", nullptr, true);
    canvas->AddComponent<Canvas>();
  }
  ~UITestScene() { UISystem::Current().SetScreenSize(oldScreen_); }

  GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                  glm::vec2 pivot, glm::vec2 anchored, glm::vec2 sizeDelta) {
    GameObject* go = game.world().Create(name, &(parent ? parent : canvas)->transform(), true);
    auto* rt = go->rectTransform<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->anchoredPosition = anchored;
    rt->sizeDelta = sizeDelta;
    rt->KeepAnchoredPosition();
    return go;
  }
  // A centred rectangle of the given size at a canvas point.
  GameObject* Centered(const std::string& name, GameObject* parent, glm::vec2 at, glm::vec2 size) {
    return Box(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  }
  // The screen pixel of a canvas point (origin at the centre, canvas units).
  glm::vec2 Screen(glm::vec2 canvasPoint) const {
    return UISystem::Current().CanvasToScreen(canvasPoint, canvas->transform());
  }

  glm::vec2 oldScreen_;

 public:
  TestGame game;
  GameObject* canvas = nullptr;
};

}  // namespace cacao::test
