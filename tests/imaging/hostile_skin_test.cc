// Skins made to hurt: pictures whose few bytes claim 4096 x 4096, and FIFOs, devices, folders,
// symbolic-link loops and huge sparse files where a skin's files should be. Start-up (finding the
// skins and applying each) must stay as cheap as with an ordinary skin, and must never block.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QThreadPool>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include "board/board.h"
#include "imaging/picture_bank.h"
#include "skins/discovery.h"
#include "skins/skin_paths.h"
#include "tests/support/child_usage.h"
#include "tests/support/picture_files.h"
#include "tests/support/skin_fixture.h"

namespace imaging {
namespace {

constexpr double kMaxCpuSeconds = 0.5;
constexpr long kMaxExtraKib = 64 * 1024;
constexpr auto kHang = std::chrono::seconds(30);

// A skin "<name>.skn" with its folder, each picture (and its double-size companion) made by
// picture(index, doubled).
void MakeSkin(const TempFolder& temp, const std::string& name, const std::string& ext,
              const std::function<QByteArray(std::size_t, bool)>& picture) {
  temp.Write(name + ".skn", DescriptorText(">" + name, ">" + ext));
  const std::vector<std::string> names = skins::PictureFileNames(ext);
  for (std::size_t n = 0; n < names.size(); ++n) {
    Put(temp, name + "/" + names[n], picture(n, false));
    Put(temp, name + "/" + skins::DoubleSizeName(names[n]), picture(n, true));
  }
  temp.Write(name + "/color.ini", "[COLOR]\nTime=FF\n");
}

// An ordinary skin in both formats: pictures of the usual sizes, with good double-size ones.
void MakeOrdinarySkins(const TempFolder& temp) {
  MakeSkin(temp, "png", "png", [](std::size_t n, bool doubled) {
    QImage image(UsualSize(n) * (doubled ? 2 : 1), QImage::Format_RGB32);
    image.fill(qRgb(int(n), 100, 200));
    return Png(image);
  });
  MakeSkin(temp, "gif", "gif", [](std::size_t n, bool doubled) {
    const QSize size = UsualSize(n) * (doubled ? 2 : 1);
    return MakeGif(size.width(), size.height(), {qRgb(0, 0, 0), qRgb(255, 255, 255)},
                   {QList<int>(size.width() * size.height(), 1)});
  });
}

// Runs work in a child process. Qt converts large images on pool threads, which a forked
// child would not have: the pool is emptied first, and the child starts threads of its own.
ChildUsage Measure(const std::function<int()>& work) {
  QThreadPool::globalInstance()->waitForDone();
  return RunInChild(work, kHang);
}

// Start-up in a child: finds the skins of folder and applies each at device pixel ratios 1 and
// 2. Exit code 0 when it found exactly `expected` and each picture came out as decoded() says.
ChildUsage StartUp(const std::string& folder, std::vector<std::string> expected,
                   const std::function<bool(const Picture&)>& as_expected) {
  return Measure([&] {
    std::vector<std::string> found;
    for (const skins::FoundSkin& skin : skins::DiscoverSkinsIn({folder})) {
      found.push_back(skin.name);
      const auto descriptor = skins::ReadDescriptor(skin.descriptor).descriptor;
      if (!descriptor) return 2;
      for (double ratio : {1.0, 2.0}) {
        PictureBank bank;
        LoadSkinPictures(bank, skin.folder, *descriptor, ratio);
        for (const Picture& picture : bank) {
          if (!as_expected(picture)) return 3;
        }
      }
    }
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    return found == expected ? 0 : 1;
  });
}

ChildUsage OrdinaryStartUp() {
  TempFolder temp;
  MakeOrdinarySkins(temp);
  return StartUp(temp.path(), {"gif", "png"}, [](const Picture& p) { return !p.empty(); });
}

void ExpectWithinBounds(const char* what, const ChildUsage& ordinary, const ChildUsage& hostile) {
  std::printf("%s: %.3f s CPU, %ld KiB peak; an ordinary skin: %.3f s CPU, %ld KiB peak\n", what,
              hostile.cpu_seconds, hostile.max_rss_kib, ordinary.cpu_seconds, ordinary.max_rss_kib);
  ASSERT_TRUE(ordinary.finished);
  EXPECT_EQ(ordinary.exit_code, 0);
  ASSERT_TRUE(hostile.finished) << what << " hung or crashed";
  EXPECT_EQ(hostile.exit_code, 0) << what;
  EXPECT_LT(hostile.cpu_seconds, kMaxCpuSeconds) << what;
  EXPECT_LT(hostile.max_rss_kib - ordinary.max_rss_kib, kMaxExtraKib) << what;
}

TEST(HostileSkin, PicturesClaiming4096By4096CostNoMoreThanOrdinaryOnes) {
  TempFolder temp;
  // A 35-byte GIF, and a PNG of a few kilobytes that really holds 4096 x 4096 pixels.
  const QByteArray gif = MakeTinyGif(4096, 4096);
  ASSERT_EQ(gif.size(), 35);
  QImage huge(4096, 4096, QImage::Format_Mono);
  huge.fill(0);
  const QByteArray png = Png(huge);
  std::printf("the pictures: GIF %lld bytes, PNG %lld bytes\n", qint64(gif.size()),
              qint64(png.size()));
  MakeSkin(temp, "gif", "gif", [&](std::size_t, bool) { return gif; });
  MakeSkin(temp, "png", "png", [&](std::size_t, bool) { return png; });

  const ChildUsage ordinary = OrdinaryStartUp();
  const ChildUsage hostile =
      StartUp(temp.path(), {"gif", "png"}, [](const Picture& p) { return p.empty(); });
  ExpectWithinBounds("38 pictures claiming 4096 x 4096", ordinary, hostile);
}

TEST(HostileSkin, CompressionBombsWithinEveryBudgetCostNoMoreThanOrdinaryPictures) {
  // One skin per kind of bomb: each picture, and its double-size companion, a bomb of exactly
  // the role's pixel budget in an eighth of its byte budget. Decoded, their pictures cost from
  // 13 s (PNG rows) to about two minutes (PNG comments) a skin; the BMP one, whose runs cost
  // no more than their bytes, about a second.
  struct Kind {
    const char* ext;
    const char* what;
    QByteArray (*make)(int, int, qsizetype);
  };
  const Kind kinds[] = {
      {"gif", "GIF LZW bombs", MakeGifBomb},
      {"png", "PNG rows bombs", MakePngRowsBomb},
      {"png", "PNG comment bombs", MakePngTextBomb},
      {"jpg", "JPEG scan bombs", MakeJpegScansBomb},
      {"jpg", "JPEG comment bombs", MakeJpegCommentsBomb},
      {"bmp", "BMP RLE bombs", MakeBmpRunsBomb},
  };
  for (const auto& [ext, kind, make] : kinds) {
    std::map<std::pair<board::PictureRole, bool>, QByteArray> bombs;
    auto bomb = [&](std::size_t n, bool doubled) {
      const board::PictureRole role = board::RoleOf(int(n));
      QByteArray& made = bombs[{role, doubled}];
      if (made.isEmpty()) {
        const board::Box box = board::RoleBox(role);
        const int scale = doubled ? 4 : 2;  // four times the box's pixels, or sixteen times
        const long long pixels =
            doubled ? board::DoubleSizePixelBudget(role) : board::PixelBudget(role);
        made = make(box.width * scale, box.height * scale, board::FileByteBudget(pixels) / 8);
      }
      return made;
    };
    TempFolder temp;
    MakeSkin(temp, "bombs", ext, bomb);
    // Measured now, from a parent that holds what making the bombs left behind.
    const ChildUsage ordinary = OrdinaryStartUp();
    const std::string what = std::string("a skin of ") + kind + " (" +
                             std::to_string(bombs[{board::PictureRole::kCard, false}].size()) +
                             " bytes a card)";
    ExpectWithinBounds(what.c_str(), ordinary,
                       StartUp(temp.path(), {"bombs"}, [](const Picture& p) { return p.empty(); }));
  }
}

void MakeSparse(const std::string& path, off_t size, std::string_view head = {}) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, head.data(), head.size()), ssize_t(head.size()));
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

constexpr off_t kGigabyte = off_t{1} << 30;

// Something that is not a small regular file, of kind 0 .. 4, at path.
void MakeHostile(const TempFolder& temp, const std::string& name, int kind) {
  const std::string path = temp / name;
  std::filesystem::remove(path);
  switch (kind % 5) {
    case 0:
      temp.MakeFifo(name);
      break;
    case 1:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case 2:
      temp.MakeFolder(name);
      break;
    case 3:  // a link to itself: ELOOP
      std::filesystem::create_symlink(std::filesystem::path(path).filename(), path);
      break;
    default:
      MakeSparse(path, kGigabyte);
  }
}

TEST(HostileSkin, FilesThatAreNotSmallRegularFilesNeitherBlockNorBloatStartUp) {
  TempFolder temp;
  const std::string head = DescriptorText(">worst", ">png");
  // Descriptors that are not: every kind, and a gigabyte of nothing.
  for (int kind = 0; kind < 4; ++kind)
    MakeHostile(temp, "hostile" + std::to_string(kind) + ".skn", kind);
  MakeSparse(temp / "sparse.skn", kGigabyte);
  temp.Write("long.skn", head.substr(0, 40) + std::string(1 << 20, 'x'));
  // Skins whose required files are each of the kinds: none of them is listed.
  for (int kind = 0; kind < 4; ++kind) {
    const std::string name = "broken" + std::to_string(kind);
    MakeSkinFolder(temp, name, "png");
    temp.Write(name + ".skn", DescriptorText(">" + name, ">png"));
    MakeHostile(temp, name + (kind % 2 ? "/color.ini" : "/7.png"), kind);
  }
  // The one skin listed: a valid descriptor grown to a gigabyte, whose pictures are gigabyte
  // sparse files, its optional background a link to /dev/zero, its colour file a gigabyte, and
  // its double-size pictures all the kinds in turn.
  MakeSparse(temp / "worst.skn", kGigabyte, head);
  temp.MakeFolder("worst");
  const std::vector<std::string> names = skins::PictureFileNames("png");
  for (std::size_t n = 0; n < names.size(); ++n) {
    MakeHostile(temp, "worst/" + names[n], n == 0 ? 1 : 4);
    MakeHostile(temp, "worst/" + skins::DoubleSizeName(names[n]), int(n));
  }
  MakeSparse(temp / "worst/color.ini", kGigabyte);
  // Files swapped after validation: the loader meets every kind in place of pictures.
  temp.MakeFolder("swapped");
  for (std::size_t n = 0; n < names.size(); ++n) MakeHostile(temp, "swapped/" + names[n], int(n));
  MakeHostile(temp, "swapped/color.ini", 1);

  const ChildUsage ordinary = OrdinaryStartUp();
  const ChildUsage hostile =
      StartUp(temp.path(), {"worst"}, [](const Picture& p) { return p.empty(); });
  ExpectWithinBounds("FIFOs, devices, folders, loops, sparse gigabytes", ordinary, hostile);

  const ChildUsage swapped = Measure([&] {
    for (double ratio : {1.0, 2.0}) {
      PictureBank bank;
      if (LoadSkinPictures(bank, temp.path(), {"swapped", "png"}, ratio) != skins::SkinColors{}) {
        return 1;
      }
      for (const Picture& picture : bank) {
        if (!picture.empty()) return 2;
      }
    }
    return 0;
  });
  ExpectWithinBounds("every kind in place of the pictures", ordinary, swapped);
}

}  // namespace
}  // namespace imaging
