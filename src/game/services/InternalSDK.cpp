/*
 * Gives fixed answers in place of a native layer: the queries return constants, Vibrate only
 * writes a debug line, and the remaining calls have empty bodies.
 */
#include "game/services/InternalSDK.h"

#include "engine/core/Log.h"

namespace cacao {

bool InternalSDK::IsNativeDebug() { return true; }

void InternalSDK::Vibrate(VibrateType type) { Log::Debug("vibration ", static_cast<int>(type), " (no motor here)"); }

void InternalSDK::VersionCheck() {}

bool InternalSDK::IsPad() { return false; }

bool InternalSDK::IsInChina() { return false; }

void InternalSDK::NativeRateus() {}

void InternalSDK::ShareToAll(const std::string&, const std::string&, const std::string&) {}

void InternalSDK::RequetIDFA() {}

}  // namespace cacao
