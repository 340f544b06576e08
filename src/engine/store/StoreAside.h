#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace cacao {

// The file's name with `suffix` added ("saves.sqlite" and "-wal": "saves.sqlite-wal").
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);

// Renames `file` (and its "-wal" and "-shm" companions) to "<name>.<tag>-YYYYMMDD-HHMMSS" in the same
// folder, adding "-2", "-3"... when that name is taken. Nothing is ever deleted. Returns the new path of
// the main file, or nothing when there was no file or it could not be moved (logged).
std::optional<std::filesystem::path> MoveStoreAsideAs(const std::filesystem::path& file, std::string_view tag);

// The same name, but the main file stays where it is: it gets a second name (a hard link, or a byte copy
// where the folder has no links), so the save never leaves its place until something is renamed over it.
// The "-wal" and "-shm" are moved (left behind, they would be replayed into whatever takes the file's
// place), also when there is no main file. Returns the kept path of the main file, or nothing when there
// was no main file or it could not be kept (logged).
std::optional<std::filesystem::path> KeepStoreAsideAs(const std::filesystem::path& file, std::string_view tag,
                                                      bool& failed);

// The same free name, but `file` and its companions also stay where they are: hard links (copies
// where the folder takes no links). For a swap in which the file must never be missing: keep the
// old one aside this way, then rename the new one over it.
std::optional<std::filesystem::path> KeepStoreAlsoAs(const std::filesystem::path& file, std::string_view tag);

// Folds what a killed game left in the store's write-ahead log or journal into the file itself
// (the store must not be open); a store that cannot be opened keeps them.
void FoldStoreCompanions(const std::filesystem::path& file);

}  // namespace cacao
