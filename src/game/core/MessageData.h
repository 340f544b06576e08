#pragma once
#include <cstdint>

namespace cacao {

// The payload of one message: a boolean, an integer or a float. Each constructor sets only
// its own field; the others stay false / 0 / 0.0. Most messages are sent with no payload.
class MessageData {
 public:
  explicit MessageData(bool value) : valueBool(value) {}
  explicit MessageData(std::int32_t value) : valueInt(value) {}
  explicit MessageData(float value) : valueFloat(value) {}

  bool valueBool = false;
  std::int32_t valueInt = 0;
  float valueFloat = 0.0f;
};

}  // namespace cacao
