/*
 * Three vibration strengths as fixed integers, rising from 0 to 2.
 */
#pragma once

namespace cacao {

enum class VibrateType { Light = 0, Medium = 1, Heavy = 2 };

}  // namespace cacao
