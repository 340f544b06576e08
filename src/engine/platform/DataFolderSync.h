#pragma once
#include <cstdint>

namespace cacao {

// The copy of the data folder that outlives the game. On the desktop the folder's files are that
// copy: a write is there once written. In the browser the folder lives in the page's memory and
// IndexedDB holds the copy, brought up to date by an asynchronous sync after each save; a save
// is the player's to rely on only once a sync begun after it has finished.
class DataFolderSync {
 public:
  // Asks for the copy to catch up with every write so far; the number names this request.
  // Requests made while a sync runs are served together by the next one.
  static std::uint64_t Request();
  // The last request whose writes the copy holds.
  static std::uint64_t durable();
};

}  // namespace cacao
