/*
 * Shows the folder that holds the save and the time of its newest backup, and makes a backup when
 * the button is tapped. The backup line is written by one method, called at the start, after each
 * attempt and on a language change.
 */
#include "game/pages/SaveLine.h"

#include "engine/Engine.h"
#include "engine/scene/SceneFields.h"
#include "engine/store/SaveBackups.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/UIEvent.h"
#include "game/core/TipHook.h"
#include "game/localization/LocalizationControl.h"
#include "game/localization/LocalizationIds.h"
#include "game/localization/LocalizationText.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(SaveLine)

void SaveLine::Fields(JsonFields& f) { f("folderText", folderText)("backupText", backupText)("backupBtn", backupBtn); }

void SaveLine::Start() {
  if (folderText) folderText->text = Engine::Current().store().file().parent_path().string();
  ShowNewestBackup();
  language_.Listen(this, &SaveLine::OnLanguage);
  if (backupBtn) backupBtn->onClick.AddListener(UIAction<>::Of(this, &SaveLine::BackUpNow));
}

void SaveLine::OnDestroy() {
  language_.Stop();
  if (backupBtn) backupBtn->onClick.RemoveListener(UIAction<>::Of(this, &SaveLine::BackUpNow));
}

void SaveLine::BackUpNow() {
  // Only whether a backup came back matters here: it picks the tip. The line is read again either
  // way, so it shows what the backup store reports and not what the tap was meant to do.
  const bool made = Engine::Current().backups().MakeNow(SaveBackups::Kind::Player).has_value();
  TipHook::Show(made ? LocalizationIds::tip_backup_made : LocalizationIds::tip_backup_failed);
  ShowNewestBackup();
}

void SaveLine::ShowNewestBackup() {
  if (!backupText) return;
  const LocalizationControl& texts = LocalizationControl::Instance();
  const auto newest = Engine::Current().backups().Newest();
  if (!newest) {
    backupText->text = std::string(texts.GetString(LocalizationIds::ui_settings_no_backup));
    return;
  }
  // The text is copied because the time is put into it in place; the localized original stays as
  // it was.
  std::string line(texts.GetString(LocalizationIds::ui_settings_last_backup));
  LocalizationText::ReplaceParams(line, {SaveBackups::TimeText(newest->made)});
  backupText->text = line;
}

}  // namespace cacao
