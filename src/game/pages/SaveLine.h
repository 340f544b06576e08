#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace cacao {

// "Keep the save": where the save folder is, so a player can copy it away, and the save's
// backups (when the last one was made, a button that makes one now). The backup row shows
// only in a build that has the save backups; without them it stays hidden rather than
// claiming a backup that does not exist.
class SaveLine : public Component {
  CACAO_COMPONENT(SaveLine)

 public:
  Ref<Text> folderText;  // the folder's path (its label is a localized text beside it)
  Ref<GameObject> backupRow;
  Ref<Text> backupText;
  Ref<Button> backupBtn;

  void Fields(JsonFields& f) override;
  // Whether this build keeps backups of the save.
  static bool HasBackups();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowFolder();
  void ShowLastBackup();
  void OnBackupClicked();
};

}  // namespace cacao
