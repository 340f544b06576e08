#pragma once
#include <cstdint>

namespace cacao {

// Where a truck is in its round: driving to a queue slot or out after the sale, standing on
// its slot, in a bay (backing in, waiting for goods, loading), or loaded until the toll.
enum class TruckStatus : std::int32_t { OnWay = 0, Wait = 1, Loading = 2, Loaded = 3 };

}  // namespace cacao
