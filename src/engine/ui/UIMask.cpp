#include "engine/ui/UIMask.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(UIMask)

}  // namespace cacao
