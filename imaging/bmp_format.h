// BMP files: the bit count in the header, and what decoding run-length coded rows costs.
#pragma once

#include <string_view>

#include "imaging/decoding_cost.h"

namespace imaging {

// The bits a pixel takes by the header: the core header (12 bytes) has the bit count at 24, all
// later headers at 28.
unsigned BmpBitCount(std::string_view bytes);

// CheckDecodingCost for a BMP.
CostReport CheckBmpCost(std::string_view bytes);

}  // namespace imaging
