#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cacao {

// Puts a whole copy of a save file in the save's place so that a kill at any moment leaves the
// folder holding a whole save: either the one that was there or the copy, never none. The copy is
// written in full under "<save>.restoring" and flushed, the save that was there is kept aside under
// its tag (a second name: it stays in place), and then one rename puts the copy over it.
class SaveSwap {
 public:
  // `from` is a backup or a kept save nothing has open; `saveFile` must not be open either. The
  // save that was in place (if any) is kept as "<name>.<keepTag>-YYYYMMDD-HHMMSS", returned in
  // `kept`. False with the reason in `error` when the copy could not be made or put in place;
  // then the save is as it was (a leftover "<save>.restoring" is no save and is cleared next time).
  static bool CopyIn(const std::filesystem::path& from, const std::filesystem::path& saveFile, std::string_view keepTag,
                     std::optional<std::filesystem::path>& kept, std::string& error);
  // "<save>.restoring": what a copy is written as before it takes the save's place.
  static std::filesystem::path TemporaryName(const std::filesystem::path& saveFile);
  // Removes a half-written copy and its journal (a journal left by a killed copy would be rolled
  // back into the next copy written under that name).
  static void RemoveTemporary(const std::filesystem::path& saveFile);
};

}  // namespace cacao
