#pragma once

namespace cacao {

// The copy of the data folder that outlives the game. On the desktop the folder's files are that
// copy: a write is there once written, and asking costs nothing. In the browser the folder lives
// in the page's memory and IndexedDB holds the copy, brought up to date by an asynchronous sync
// after each save; the page hears of each finished sync (Module.onDataFolderSynced), and a
// save is the player's to rely on only once a sync begun after it has finished.
class DataFolderSync {
 public:
  // Asks for the copy to catch up with every write so far. Requests made while a sync runs are
  // served together by the next one.
  static void Request();
};

}  // namespace cacao
