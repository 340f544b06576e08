#pragma once
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LanguageListener.h"

namespace cacao {

// "Keep the save": where the save folder is, so a player can copy it away, when the last
// backup of the save was made, and a button that makes one now (a player about to try
// something risky with the save folder wants a fresh copy first).
class SaveLine : public Component {
  CACAO_COMPONENT(SaveLine)

 public:
  Ref<Text> folderText;  // the folder's path (its label is a localized text beside it)
  Ref<Text> backupText;  // "Last backup: …", or that there is none yet
  Ref<Button> backupBtn;

  void Fields(JsonFields& f) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void BackUpNow();
  void ShowNewestBackup();
  // A language chosen while the page is open: the line is written again in it.
  void OnLanguage(int) { ShowNewestBackup(); }

  LanguageListener language_;  // also taken back when a world is torn down whole
};

}  // namespace cacao
