#include "engine/platform/DataFolderSync.h"

namespace cacao {
namespace {
std::uint64_t requests = 0;
}  // namespace

// The files on disk are the lasting copy: every request is served as it is made.
std::uint64_t DataFolderSync::Request() { return ++requests; }
std::uint64_t DataFolderSync::durable() { return requests; }

}  // namespace cacao
