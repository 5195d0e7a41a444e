// Small picture files written byte by byte, for the formats and pixel layouts that Qt cannot
// write itself (4- and 16-bit BMP, GIF with several frames, headers that lie).
#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <functional>

// A BMP with a 40-byte header: bits 4 or 8 use palette and pixel() gives indices; bits 16 are
// RGB 5-6-5 (pixel() gives the 16-bit value), 24 take pixel() as a QRgb.
QByteArray MakeBmp(int width, int height, int bits, const QList<QRgb>& palette,
                   const std::function<unsigned(int x, int y)>& pixel);

// Only the headers of a 24-bit BMP of the given size, with no pixel data at all.
QByteArray MakeBmpHeaderOnly(int width, int height);

// A GIF with a global palette and one frame per entry of frames, each frame a width x height
// grid of palette indices (row by row); transparent_index < 0 for none.
QByteArray MakeGif(int width, int height, const QList<QRgb>& palette,
                   const QList<QList<int>>& frames, int transparent_index = -1);

// A 35-byte GIF whose header claims a width x height screen, holding one 1 x 1 frame.
QByteArray MakeTinyGif(int width, int height);
