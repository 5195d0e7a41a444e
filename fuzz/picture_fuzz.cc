// The picture loader on any bytes, within the pixel budget of a role picked by the input's
// length: an empty picture, or one within the budget whose pixel format matches its depth and
// whose structure CheckDecodingCost accepts.
#include <QCoreApplication>
#include <QImage>
#include <cstdint>

#include "board/board.h"
#include "fuzz/fuzz_check.h"
#include "imaging/decoding_cost.h"
#include "imaging/picture_file.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The application lets Qt find its GIF and JPEG decoders; the decoders' complaints about
  // broken input are not shown.
  static QCoreApplication app(*argc, *argv);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const board::PictureRole roles[] = {board::PictureRole::kBackground, board::PictureRole::kCard,
                                      board::PictureRole::kMark};
  const long long budget = board::PixelBudget(roles[size % 3]);

  // The walk through the structure, on every input whatever its header says; a picture it
  // refuses never loads.
  const imaging::CostReport cost =
      imaging::CheckDecodingCost(std::string_view(reinterpret_cast<const char*>(data), size));

  imaging::Picture picture;
  imaging::LoadPictureBytes(picture, bytes, budget);
  FUZZ_CHECK(picture.empty() || cost.ok());
  if (picture.empty()) {
    FUZZ_CHECK(picture.depth() == 0 && picture.width() == 0 && picture.height() == 0);
    return 0;
  }
  const QImage& image = picture.image();
  FUZZ_CHECK(picture.width() > 0 && picture.height() > 0);
  FUZZ_CHECK(static_cast<long long>(picture.width()) * picture.height() <= budget);
  FUZZ_CHECK(image.size() == QSize(picture.width(), picture.height()));
  FUZZ_CHECK(!image.hasAlphaChannel());
  switch (picture.depth()) {
    case 1:
      FUZZ_CHECK(image.format() == QImage::Format_Mono);
      FUZZ_CHECK(image.colorCount() >= 1 && image.colorCount() <= 256);
      break;
    case 4:
    case 8:
      FUZZ_CHECK(image.format() == QImage::Format_Indexed8);
      FUZZ_CHECK(image.colorCount() >= 1 && image.colorCount() <= 256);
      break;
    case 16:
      FUZZ_CHECK(image.format() == QImage::Format_RGB16);
      break;
    case 24:
    case 32:  // both held as 32-bit pixels, which the screen draws without converting
      FUZZ_CHECK(image.format() == QImage::Format_RGB32);
      break;
    default:
      FUZZ_CHECK(false);
  }
  return 0;
}
