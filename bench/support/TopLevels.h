#pragma once

namespace cacao {
class SettingsStore;
}

namespace cacao::bench {
// Puts every value sheet at its last level and every area at its last stage in the save, as
// for a player who has bought everything (the most farmers, forklifts and trucks, three lines).
void StoreTopLevels(SettingsStore& store);
}  // namespace cacao::bench
