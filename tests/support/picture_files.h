// Small picture files written byte by byte, for the formats and pixel layouts that Qt cannot
// write itself (4- and 16-bit BMP, GIF with several frames, headers that lie).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

#include "tests/support/temp_folder.h"

// A BMP with a 40-byte header: bits 4 or 8 use palette and pixel() gives indices; bits 16 are
// RGB 5-6-5 (pixel() gives the 16-bit value), 24 take pixel() as a QRgb.
QByteArray MakeBmp(int width, int height, int bits, const QList<QRgb>& palette,
                   const std::function<unsigned(int x, int y)>& pixel);

// An 8-bit BMP coded as ordinary encoders do RLE8: runs of equal pixels up to 255 long within
// each row, a line end after each row and an end of picture; pixel() gives palette indices.
QByteArray MakeRleBmp(int width, int height, const QList<QRgb>& palette,
                      const std::function<unsigned(int x, int y)>& pixel);

// Only the headers of a 24-bit BMP of the given size, with no pixel data at all.
QByteArray MakeBmpHeaderOnly(int width, int height);

// A GIF with a global palette and one frame per entry of frames, each frame a width x height
// grid of palette indices (row by row); transparent_index < 0 for none.
QByteArray MakeGif(int width, int height, const QList<QRgb>& palette,
                   const QList<QList<int>>& frames, int transparent_index = -1);

// A 35-byte GIF whose header claims a width x height screen, holding one 1 x 1 frame.
QByteArray MakeTinyGif(int width, int height);

// A GIF of an indexed image (at most 256 colours) coded as ordinary encoders do: LZW with a
// growing table, cleared when it is full; its rows in interlaced order when asked.
QByteArray MakeCompressedGif(const QImage& indexed, bool interlaced);

// A PNG of image (8-bit RGB) with its rows in the seven interlaced passes.
QByteArray MakeInterlacedPng(const QImage& image);

// Compression bombs: pictures of width x height, each a valid file of about `bytes` bytes that a
// decoder works on for far longer than its pixels need.
// A GIF whose LZW codes each spell thousands of pixels, far past the end of its only frame.
QByteArray MakeGifBomb(int width, int height, qsizetype bytes);
// A grey PNG whose zlib stream goes on after its rows with gigabytes of zeros.
QByteArray MakePngRowsBomb(int width, int height, qsizetype bytes);
// A grey PNG with compressed comments (zTXt) that each inflate to megabytes.
QByteArray MakePngTextBomb(int width, int height, qsizetype bytes);
// A grey progressive JPEG of as many scans as fit.
QByteArray MakeJpegScansBomb(int width, int height, qsizetype bytes);
// A grey JPEG with as many empty comments as fit.
QByteArray MakeJpegCommentsBomb(int width, int height, qsizetype bytes);
// An 8-bit RLE BMP whose runs go on past the end of its rows.
QByteArray MakeBmpRunsBomb(int width, int height, qsizetype bytes);

// A PNG of image, or of a picture of size filled with color.
QByteArray Png(const QImage& image);
QByteArray Png(QSize size, QRgb color);

// Writes bytes to the file name (relative to temp's folder) and returns the file's path.
QString Put(const TempFolder& temp, const std::string& name, const QByteArray& bytes);

// The size a picture of the bank usually has: 486 x 350 for the background, 71 x 96 for the
// cards and the lock, 89 x 56 for the column marks.
QSize UsualSize(std::size_t picture);
