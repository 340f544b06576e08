#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace cacao {

// "Keep the save": where the save folder is, so a player can copy it away. The save's
// backups (when the last one was made, a button that makes one now) join this line once the
// game keeps them; until then it claims no backup that does not exist.
class SaveLine : public Component {
  CACAO_COMPONENT(SaveLine)

 public:
  Ref<Text> folderText;  // the folder's path (its label is a localized text beside it)

  void Fields(JsonFields& f) override;

 protected:
  void Start() override;
};

}  // namespace cacao
