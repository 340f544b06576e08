#include "game/pages/SaveLine.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/SceneFields.h"
#include "engine/store/SettingsStore.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SaveLine)

void SaveLine::Fields(JsonFields& f) {
  f("folderText", folderText)("backupRow", backupRow)("backupText", backupText)("backupBtn", backupBtn);
}

bool SaveLine::HasBackups() { return false; }

void SaveLine::Start() {
  ShowFolder();
  if (backupRow) backupRow->SetActive(HasBackups());
  if (!HasBackups()) return;
  ShowLastBackup();
  if (backupBtn) backupBtn->onClick.AddListener(UIAction<>::Of(this, &SaveLine::OnBackupClicked));
}

void SaveLine::OnDestroy() {
  if (backupBtn) backupBtn->onClick.RemoveListener(UIAction<>::Of(this, &SaveLine::OnBackupClicked));
}

void SaveLine::ShowFolder() {
  if (!folderText) return;
  folderText->text = Engine::Current().store().file().parent_path().string();
}

// The save backups are made by the reliability work; until they are part of the game the
// row is hidden and these have nothing to show or make.
void SaveLine::ShowLastBackup() {}

void SaveLine::OnBackupClicked() { ShowLastBackup(); }

}  // namespace cacao
