#include "game/services/InternalSDK.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace cacao {

// Read anew at every call, from the run the engine was started for: a developer's run with
// --debug, a player's run otherwise.
bool InternalSDK::IsNativeDebug() { return Engine::Exists() && Engine::Current().options().debug; }

void InternalSDK::Vibrate(VibrateType type) { Log::Debug("vibration ", static_cast<int>(type), " (no motor here)"); }

void InternalSDK::VersionCheck() {}

bool InternalSDK::IsPad() { return false; }

bool InternalSDK::IsInChina() { return false; }

void InternalSDK::NativeRateus() {}

void InternalSDK::ShareToAll(const std::string&, const std::string&, const std::string&) {}

void InternalSDK::RequetIDFA() {}

}  // namespace cacao
