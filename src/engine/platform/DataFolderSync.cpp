#include "engine/platform/DataFolderSync.h"

namespace cacao {

// The files on disk are the lasting copy: there is nothing to catch up.
void DataFolderSync::Request() {}

}  // namespace cacao
