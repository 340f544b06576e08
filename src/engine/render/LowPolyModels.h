#pragma once
#include "engine/render/MeshLibrary.h"

namespace cacao {

// Builds the game's low-poly models in code and adds them to a library under these names:
// primitives "Box", "Cylinder", "Cone", "Ball", "Ground" (white, tinted by the draw colour)
// and models "TreeFull", "TreeHalf", "TreeEmpty", "Truck", "Car", "Forklift", "Person",
// "Building", "Crate", "ChocolateBox", "CocoaPod", "Fence", "Grass", "Barrier", "Conveyor".
// Models stand on y = 0 and face +z; their white parts take the draw colour, coloured parts
// keep their own.
void AddLowPolyModels(MeshLibrary& library);

}  // namespace cacao
