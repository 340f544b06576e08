#include "game/pages/SaveLine.h"

#include "engine/Engine.h"
#include "engine/scene/SceneFields.h"
#include "engine/store/SettingsStore.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SaveLine)

void SaveLine::Fields(JsonFields& f) { f("folderText", folderText); }

void SaveLine::Start() {
  if (folderText) folderText->text = Engine::Current().store().file().parent_path().string();
}

}  // namespace cacao
