#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/UIBase.h"

namespace cacao {

class GameObject;
class MainPage;
class Transform;

// The stack of open panels: the main page at the bottom, pop-up pages above it, the top
// one in front. Panels are made from the templates of the panel table "Doc/UITypeJson"
// under the object named "Canvas". A panel type missing from the table logs an error and
// opens nothing; panels destroyed by anything but the stack (a scene change) leave the
// stack quietly, so a new game scene starts on an empty stack.
class UIManager : public Singleton<UIManager> {
 public:
  // The main page's component, set by the game-scene entry after its push.
  Ref<MainPage> mainPage;
  // Where reward coins fly to: the main page's coin counter, put here by the main page when it
  // opens, so the world's effects find it without knowing the pages.
  Ref<GameObject> coinCounter;

  // The object named "Canvas" (looked up again once the cached one is gone); null without one.
  Transform* canvasTransform();

  // Opens a panel of the type in front: pauses the panel on top, makes or reuses the
  // panel, pushes it, calls its RemoveEvent and then its OnEnter. Returns its object, or
  // null (logged) when the type is not in the table or its template makes no panel.
  GameObject* PushPanel(std::string_view panelType);
  // Closes the top panel (OnExit) and resumes the one under it; nothing when empty.
  void PopPanel();

  // The back key (Escape, the phone's back gesture): the top pop-up's close control is
  // pressed as a finger would; the main page alone ignores it. True when something was pressed.
  bool PressBack();

  // True when the screen is taller than 2.09 times its width.
  static bool HaveNotch();

  // The open panels, bottom first (the debug panel and tests list them; a page asks whether it
  // is open already).
  std::vector<UIBase*> OpenPanels() const;

 private:
  friend class Singleton<UIManager>;
  UIManager();

  UIBase* GetPanel(std::string_view panelType);
  void ParseUIPanelTypeJson();
  void DropDeadPanels();

  std::map<std::string, std::string, std::less<>> panelPathDict;
  std::optional<std::map<std::string, Ref<UIBase>, std::less<>>> panelDict;
  std::optional<std::vector<Ref<UIBase>>> panelStack;  // back = top
  Ref<GameObject> canvas_;
};

}  // namespace cacao
