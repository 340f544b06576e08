#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cacao::fuzz {

// A private copy of the game's assets in a temporary folder, made once per process, so a
// target can put one damaged file among otherwise shipped ones and run the real readers
// (the table check, the localization check, the resource loader) over the whole folder.
// The resources of the engine are pointed at it.
const std::filesystem::path& AssetCopy();

// Writes `bytes` over one file of the copy (path relative to the assets folder).
void WriteAsset(std::string_view relativePath, std::string_view bytes);
// Puts the shipped file back, so the next input damages one file only.
void RestoreAsset(std::string_view relativePath);

// A private data folder in a temporary folder, made once per process and empty at first, where
// a target puts the files the game keeps there (services.json, events.jsonl).
const std::filesystem::path& DataFolder();
// Writes `bytes` as the whole of `file`.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The log stays quiet while fuzzing (every damaged input logs); CACAO_FUZZ_LOG=1 keeps it.
void QuietLog();

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace cacao::fuzz
