// JPEG files: the walk through the segments to the frame header, the limits on segments and
// scans, and what decoding the scans costs.
#pragma once

#include <QByteArray>
#include <QSize>
#include <functional>
#include <string_view>

#include "imaging/decoding_cost.h"

namespace imaging {

// Limits that no picture made by an ordinary encoder comes near.
inline constexpr long long kMaxJpegScans = 100;      // the usual progressive scripts have 6-10
inline constexpr long long kMaxJpegPasses = 8;       // ~3 in those scripts, 1 in a baseline file
inline constexpr long long kMaxJpegSegments = 1024;  // ~12 plus two or so per scan

// The size in a JPEG's frame header, found by walking the segments before it through read(at,
// n), which gives up to n bytes at offset at; invalid when there is none within kMaxJpegSegments
// segments. The decoder's own header reading keeps every comment in a list it walks from the
// start for each new one: thousands of them would cost seconds before a single pixel.
QSize JpegFrameSize(const std::function<QByteArray(qint64 at, qint64 n)>& read);

// CheckDecodingCost for a JPEG.
CostReport CheckJpegCost(std::string_view bytes);

}  // namespace imaging
