#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace cacao {

// Renames `file` (and its "-wal" and "-shm" companions) to "<name>.<tag>-YYYYMMDD-HHMMSS" in the same
// folder, adding "-2", "-3"... when that name is taken. Nothing is ever deleted. Returns the new path of
// the main file, or nothing when there was no file or it could not be moved (logged).
std::optional<std::filesystem::path> MoveStoreAsideAs(const std::filesystem::path& file, std::string_view tag);

}  // namespace cacao
