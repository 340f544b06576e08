#pragma once
#include <glm/vec3.hpp>

namespace cacao {
class CameraController;
}

namespace cacao::test {

class TestGame;

// Flies the camera over a world point and taps the screen where it shows, as a player's
// finger does: down, a short hold, up.
void TapWorldPoint(TestGame& game, CameraController& camera, glm::vec3 world, float orthographicSize = 20.0f);

}  // namespace cacao::test
