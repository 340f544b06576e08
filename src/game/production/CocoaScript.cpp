/*
 * Registers the marker component; there is no behaviour to define.
 */
#include "game/production/CocoaScript.h"

namespace cacao {

CACAO_REGISTER_COMPONENT(CocoaScript)

}  // namespace cacao
