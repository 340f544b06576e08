/*
 * Opens and closes panels as a stack, creating each from the template path that the panel table
 * gives for its type. PushPanel pauses the top panel, gets the new one from GetPanel and enters
 * it; PopPanel exits the top and resumes the one below. GetPanel keeps made panels in panelDict
 * and reuses them while they live. References can outlive their panels, so the stack is purged
 * with DropDeadPanels before its top is used.
 */
#include "game/core/UIManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "game/core/DicTool.h"
#include "game/core/UIInfoList.h"

namespace cacao {

namespace {
constexpr const char* kPanelTable = "Doc/UITypeJson";
constexpr float kNotchRatio = 2.09f;

// Gone, or going at the end of this frame.
bool Gone(const Ref<UIBase>& panel) { return !panel || panel->gameObject().destroying(); }
}  // namespace

UIManager::UIManager() { ParseUIPanelTypeJson(); }

void UIManager::ParseUIPanelTypeJson() {
  panelPathDict = {};
  std::optional<std::string> text = Resources::LoadText(kPanelTable);
  if (!text) return;  // Resources logged the missing table
  UIInfoList list;
  for (const std::string& problem : FillFromJsonText(*text, list)) Log::Error(kPanelTable, ": ", problem);
  // emplace leaves an existing key alone, so the first row wins when a type is listed twice.
  for (const UIInfo& info : list.UIList) panelPathDict.emplace(info.panelType, info.path);
}

Transform* UIManager::canvasTransform() {
  if (!canvas_ && Engine::Exists()) canvas_ = Engine::Current().world().Find("Canvas");
  return canvas_ ? &canvas_->transform() : nullptr;
}

UIBase* UIManager::GetPanel(std::string_view panelType) {
  if (!panelDict) panelDict.emplace();
  // A panel already due for destruction counts as missing here, so a new one is made instead of
  // returning one that vanishes with the frame.
  if (std::optional<Ref<UIBase>> cached = DicTool::GetValue(*panelDict, panelType); cached && !Gone(*cached)) {
    return cached->get();
  }
  std::optional<std::string> path = DicTool::GetValue(panelPathDict, panelType);
  const Template* source = path ? Resources::LoadTemplate(*path) : nullptr;
  Transform* canvas = canvasTransform();
  if (!source || !canvas) {
    Log::Error("panel ", panelType, ": ",
               !source ? "its template cannot be loaded" : "there is no Canvas to put it on");
    return nullptr;
  }
  GameObject* made = canvas->gameObject().world().Instantiate(*source, canvas);
  UIBase* panel = made->GetComponent<UIBase>();
  if (!panel) {
    Log::Error("panel ", panelType, ": the template ", *path, " has no panel component");
    made->world().DestroyImmediate(made);
    return nullptr;
  }
  // The entry of a gone panel must be erased first, since emplace would not replace it.
  panelDict->erase(std::string(panelType));
  panelDict->emplace(std::string(panelType), Ref<UIBase>(panel));
  return panel;
}

// Dereferences panelStack, so callers make sure it is set first.
void UIManager::DropDeadPanels() { std::erase_if(*panelStack, Gone); }

GameObject* UIManager::PushPanel(std::string_view panelType) {
  if (!panelStack) panelStack.emplace();
  DropDeadPanels();
  // Checked before OnPause, so an unknown type leaves the top panel undisturbed.
  if (!panelPathDict.contains(panelType)) {
    Log::Error("panel type ", panelType, " is not in ", kPanelTable, "; nothing opens");
    return nullptr;
  }
  if (!panelStack->empty()) panelStack->back()->OnPause();
  UIBase* panel = GetPanel(panelType);
  if (!panel) {
    if (!panelStack->empty() && panelStack->back()) panelStack->back()->OnResume();  // nothing covers it after all
    return nullptr;
  }
  panelStack->push_back(Ref<UIBase>(panel));
  // The panel's own callbacks may destroy it, so the weak reference is tested after each one.
  Ref<UIBase> alive(panel);
  panel->RemoveEvent();
  if (alive) panel->OnEnter();
  return alive ? &panel->gameObject() : nullptr;
}

void UIManager::PopPanel() {
  if (!panelStack) panelStack.emplace();
  DropDeadPanels();
  if (panelStack->empty()) return;
  Ref<UIBase> top = panelStack->back();
  // Taken off before OnExit, so a panel that opens or closes others while exiting works on a stack
  // without itself.
  panelStack->pop_back();
  top->OnExit();
  DropDeadPanels();
  if (!panelStack->empty()) panelStack->back()->OnResume();
}

bool UIManager::PressBack() {
  if (!panelStack) return false;
  DropDeadPanels();
  if (panelStack->size() < 2) return false;  // the main page stays
  Button* back = panelStack->back()->BackButton();
  if (!back || !back->isActiveAndEnabled()) return false;
  back->Press();
  return true;
}

// Height over width: 1080 by 2340 gives about 2.17 and counts as notched, 1080 by 1920 gives about
// 1.78 and does not.
bool UIManager::HaveNotch() {
  const glm::vec2 screen = UISystem::Current().screenSize();
  return screen.x > 0.0f && screen.y / screen.x > kNotchRatio;
}

// Lists bottom to top; being const, it skips gone panels rather than purging them.
std::vector<UIBase*> UIManager::OpenPanels() const {
  std::vector<UIBase*> open;
  if (panelStack) {
    for (const Ref<UIBase>& p : *panelStack) {
      if (!Gone(p)) open.push_back(p.get());
    }
  }
  return open;
}

}  // namespace cacao
