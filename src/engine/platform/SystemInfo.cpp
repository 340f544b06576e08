/*
 * Reports physical memory in whole megabytes, or 0 when the system cannot tell, unless an override
 * is set.
 */
#include "engine/platform/SystemInfo.h"

#include <unistd.h>

namespace cacao {
namespace {
int g_override = 0;
}

int SystemInfo::systemMemorySize() {
  if (g_override > 0) return g_override;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying: 2097152 pages of 4096 bytes give 8192.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void SystemInfo::SetSystemMemorySize(int megabytes) { g_override = megabytes > 0 ? megabytes : 0; }

}  // namespace cacao
