/*
 * Draws small generated pictures, fills and text on a RasterCanvas and compares frame pixels with
 * values worked out by hand. The fixture encodes pictures to WebP in memory and wraps the bytes in
 * an Asset whose reader counts its calls, so a test can tell a decode from a cache hit. Positions
 * passed to the canvas are page units, while `pixel` takes frame pixels, two to a unit. A test
 * that draws several frames on the shared canvas calls beginFrame between them, as marks of the
 * frame before would otherwise be measured too.
 */
#include <gmock/gmock.h>
#include <webp/encode.h>

#include <cmath>

#include "platform/owned.h"
#include "platform/raster/raster_canvas.h"

namespace latchkey::platform {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kOpaque = 0xFF000000;

// Compares channel by channel with a tolerance of 2, for blends and filters that may round
// differently. The cast makes the difference signed, so 0x7F against 0x80 gives -1 and not a huge
// unsigned number. This relies on `colour` being an int, as the plain hexadecimal literals passed
// here are; a std::uint32_t would make the subtraction unsigned again.
MATCHER_P(IsNear, colour, "") {
  const std::array shifts{0, 8, 16};
  return std::all_of(shifts.begin(), shifts.end(), [&](int shift) {
    return std::abs(static_cast<int>(arg >> shift & 0xFF) - (colour >> shift & 0xFF)) <= 2;
  });
}

class CanvasTest : public testing::Test {
 protected:
  // A picture whose pixels `argb` gives.
  Picture picture(int width, int height, const std::function<std::uint32_t(int x, int y)>& argb) {
    // Pixels are stored row by row: in a picture 30 wide, index 65 is x = 5, y = 2.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) pixels[i] = argb(i % width, i / width);
    std::uint8_t* encoded = nullptr;
    // A 0xAARRGGBB word lies in memory as B, G, R, A on a little-endian machine, which is the byte
    // order this encoder takes. Lossless coding lets tests compare opaque colours exactly.
    const std::size_t size = WebPEncodeLosslessBGRA(
        reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height, width * 4, &encoded);
    // The encoder allocates the buffer and the caller must release it with WebPFree, so the bytes
    // are copied into a string before the owner goes out of scope.
    const Owned<std::uint8_t, WebPFree> owner(encoded);
    // The reader points back at the fixture for its counter, so an asset must not be read after
    // the test has ended.
    const auto read = [this, file = std::string(encoded, encoded + size)] {
      ++reads;
      return file;
    };
    return {std::make_shared<Asset>(Asset{read}), width, height};
  }
  Picture picture(int side, const std::function<std::uint32_t(int x, int y)>& argb) {
    return picture(side, side, argb);
  }
  // A picture in bands of `rows`, each its own file, whose pixels `argb` gives.
  Picture banded(int width, int height, int rows,
                 const std::function<std::uint32_t(int x, int y)>& argb) {
    // The asset stays null until the bands exist, because the whole picture takes its identity
    // from the first band.
    Picture whole{nullptr, width, height, {}, rows};
    for (int top = 0; top < height; top += rows) {
      // Bands after the first begin kBandLeadRows above their own top and so repeat the last rows
      // of the band before. With height 40 and `rows` 16 the tops are 0, 16 and 32, and the last
      // band has 8 rows of its own plus the lead.
      const int start = top == 0 ? 0 : top - kBandLeadRows;
      // The generator sees rows counted from the top of the band, so `start` is added back to ask
      // `argb` for rows of the whole picture.
      const Picture band = picture(width, std::min(top + rows, height) - start,
                                   [&](int x, int y) { return argb(x, start + y); });
      whole.bands.push_back(band.asset);
    }
    whole.asset = whole.bands.front();
    return whole;
  }
  Picture plain(int side, std::uint32_t colour) {
    return picture(side, [=](int, int) { return kOpaque | colour; });
  }
  // Even columns are white and odd ones black, so a shift by one pixel or any smoothing shows at
  // once.
  Picture stripes(int side) {
    return picture(side, [](int x, int) { return kOpaque | (x % 2 == 0 ? kWhite : kBlack); });
  }

  // Masking with kWhite drops the top byte, so tests compare colour without alpha.
  std::uint32_t pixel(int x, int y) { return canvas.frame().at(x, y) & kWhite; }

  // The bounds, on the page, of all that is not black.
  Rect inked() {
    // A frame that is black throughout leaves the default Rect, which tests check with empty().
    // Otherwise the result is in page units, where one pixel covers 0.5 by 0.5.
    Rect bounds;
    for (int y = 0; y < canvas.frame().height(); ++y) {
      for (int x = 0; x < canvas.frame().width(); ++x) {
        if (pixel(x, y) != kBlack) bounds = bounds.united({x / 2.0, y / 2.0, 0.5, 0.5});
      }
    }
    return bounds;
  }

  // A picture of 100 by 100 at four bytes a pixel takes 40,000 bytes, so two fit in this budget
  // and three do not. The cache test depends on that ratio.
  static constexpr std::size_t kBudget = 100'000;
  // The last argument is the number of threads: 8 here, against 1 for the canvases that serve as a
  // reference.
  RasterCanvas canvas{LATCHKEY_BUILD_DIR "/assets", kBudget, 8};
  int reads = 0;
};

TEST_F(CanvasTest, AnUnscaledPictureStaysCrispWhereverItLands) {
  // Four units are eight pixels, so the picture is not scaled. Its corner falls at pixel (-1.2,
  // 20.4) and must snap to (-1, 20): pixel 0 then shows column 1, which is black, and pixel 5
  // shows column 6, which is white. Row 27 is the last one covered, so row 28 stays black.
  canvas.drawPicture(stripes(8), {0, 0, 4, 4}, Affine::translation({-0.6, 10.2}), {});
  EXPECT_THAT((std::array{pixel(0, 20), pixel(1, 20), pixel(2, 27), pixel(5, 27), pixel(5, 28)}),
              testing::ElementsAre(kBlack, kWhite, kBlack, kWhite, kBlack));
}

TEST_F(CanvasTest, APictureFollowsAnyAffineMap) {
  const Picture marked =
      picture(40, [](int x, int y) { return kOpaque | (x < 20 && y < 10 ? kRed : kBlue); });
  // Covers a mirror image, uneven scaling, a quarter turn, an oblique turn and a shear.
  for (const Affine& shape : {Affine::scaling(-1, 1), Affine::scaling(3, 0.7), Affine::rotation(90),
                              Affine::rotation(200), Affine{1, 0.4, -0.6, 1, 0, 0}}) {
    const Affine map = Affine::translation({300, 200}) * shape;
    // Sends a point of the picture's own space through the same map as the drawing, so the three
    // expectations hold for whichever shape is in use.
    const auto shown = [&](Point local) {
      const Point at = map(local) * kPixelsPerUnit;
      return pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    canvas.beginFrame();
    canvas.drawPicture(marked, {5, 5, 20, 20}, map, {});
    // The box starts at (5, 5) and has two picture pixels to a unit, so red covers x from 5 to 15
    // and y from 5 to 10. (10, 7) lies inside that, (7, 14) below it, and (27, 15) beyond the box,
    // which ends at 25.
    EXPECT_EQ(shown({10, 7}), kRed);
    EXPECT_EQ(shown({7, 14}), kBlue);
    EXPECT_EQ(shown({27, 15}), kBlack);
  }
}

TEST_F(CanvasTest, FilteringLeavesNoFringeAndSkipsNoPixels) {
  // The clear pixels carry black as their colour. If filtering mixed that colour in without
  // weighting it by alpha, the white dot would get a dark rim on the white page.
  const Picture dot = picture(8, [](int x, int y) { return x == 4 && y > 2 ? 0xFFFFFFFF : 0; });
  canvas.fill(kWhite, kPage, {}, {});
  canvas.drawPicture(dot, {10, 0, 20, 20}, Affine::rotation(20), {});
  for (int i = 0; i < 80 * 80; ++i) ASSERT_THAT(pixel(i % 80, i / 80), IsNear(0xFFFFFF));

  // A hundred columns shrink into 20 pixels, five to each. A filter that passed over some of them
  // would lean towards black or white instead of giving an even grey.
  canvas.drawPicture(stripes(100), {0, 0, 10, 10}, {}, {});
  for (int x = 0; x < 20; ++x) EXPECT_THAT(pixel(x, 5), IsNear(0x808080));
}

TEST_F(CanvasTest, PaintAndClipApplyToPicturesAndFills) {
  const Paint dim{.opacity = 0.5, .brightness = 0.5};
  canvas.fill(kBlue, kPage, {}, {});
  // The clip begins at unit 5, which is pixel 10, so pixel 9 is the last one to keep the blue
  // ground.
  canvas.setClip(Rect{5, 0, 100, 100});
  canvas.drawPicture(plain(20, kRed), {0, 0, 10, 10}, {}, dim);
  canvas.fill(kRed, {0, 10, 10, 10}, {}, dim);
  // The turned square is centred on (5, 50), so pixel (10, 100) is its middle and lies far from
  // its slanted edges.
  canvas.fill(kRed, {-9, -9, 18, 18}, Affine::translation({5, 50}) * Affine::rotation(45), dim);
  for (const int y : {10, 30, 100}) {
    EXPECT_EQ(pixel(9, y), kBlue);
    // Brightness halves red from 0xFF to about 0x80, and opacity then mixes it half and half with
    // blue: red 0x40, blue 0x80. The rows 10, 30 and 100 fall in the picture, the upright fill and
    // the turned fill.
    EXPECT_THAT(pixel(10, y), IsNear(0x400080));
  }
}

TEST_F(CanvasTest, BadPicturesAndWildMapsDrawNothing) {
  // The file really has 20 rows, so the declared height contradicts what the decoder finds.
  Picture misdeclared = plain(20, kRed);
  misdeclared.pixelHeight = 19;
  const std::string file = stripes(20).asset->read();
  const Picture truncated{
      std::make_shared<Asset>(Asset{[&] { return file.substr(0, file.size() - 8); }}), 20, 20};
  // Reading the stripes file above has already raised the counter.
  reads = 0;
  for (const Picture& bad : {misdeclared, truncated, Picture{}}) {
    canvas.drawPicture(bad, {0, 0, 10, 10}, {}, {});
    canvas.drawGlow(bad, {0, 0, 10, 10}, {}, {});
  }
  // The one read belongs to `misdeclared`: drawPicture reads it and drawGlow finds the remembered
  // failure. The reader of `truncated` does not count, and the empty Picture has no asset to read.
  EXPECT_EQ(reads, 1) << "a failure is remembered";

  const Picture good = plain(20, kRed);
  // These maps flatten the shape, shrink it to almost nothing, throw it far off the page, or hold
  // NaN. Converting a NaN or a number beyond the range of int to int is undefined in C++, so such
  // maps have to be turned away before pixel bounds are computed.
  for (const Affine& wild : {Affine::scaling(0, 1), Affine::scaling(1e-9, 1e-9),
                             Affine::translation({1e300, 0}), Affine::rotation(std::nan(""))}) {
    canvas.drawPicture(good, {0, 0, 10, 10}, wild, {});
    canvas.drawGlow(good, {0, 0, 10, 10}, wild, {});
    canvas.drawText("x", {}, {0, 0, 10, 10}, wild, {});
    canvas.fill(kRed, {0, 0, 10, 10}, wild, {});
  }
  EXPECT_TRUE(inked().empty());
}

TEST_F(CanvasTest, APictureInBandsIsDrawnWhole) {
  // Each row has a colour of its own, and the last band is shorter.
  const auto rows = [](int x, int y) { return y < 40 && x < 24 ? kOpaque | (y * 0x060503) : 0; };
  // Runs once with decoding left to the draw and once with the picture announced through expect. A
  // new picture is made for each pass, so its assets are new and the first pass cannot have cached
  // them.
  for (const bool expected : {false, true}) {
    const Picture picture = banded(30, 40, 16, rows);
    canvas.beginFrame();
    if (expected) canvas.expect(std::array{&picture});
    canvas.drawPicture(picture, {0, 0, 15, 20}, {}, {});
    // Rows 40 and 41 lie below the picture and must stay black. Column 23 is the last coloured one
    // and column 24 the first clear one.
    for (int y = 0; y < 42; ++y) {
      ASSERT_EQ(pixel(23, y), rows(23, y) & kWhite) << y;
      ASSERT_EQ(pixel(24, y), kBlack);
    }
  }
}

TEST_F(CanvasTest, BandsThatDoNotMakeUpTheirPictureDrawNothing) {
  const auto colour = [](int, int) { return kOpaque | kRed; };
  const std::string damaged = plain(8, kRed).asset->read();
  const auto broken = [&](const std::function<void(Picture&)>& harm) {
    // The intact picture has three bands with 16, 16 and 8 rows of their own. Each case then
    // breaks one thing, so a blank frame can be put down to that fault.
    Picture picture = banded(8, 40, 16, colour);
    harm(picture);
    return picture;
  };
  const std::vector<std::pair<const char*, Picture>> cases{
      {"a band too few", broken([](Picture& p) { p.bands.pop_back(); })},
      {"a band too many", broken([&](Picture& p) { p.bands.push_back(p.bands.back()); })},
      {"higher bands", broken([](Picture& p) { p.bandRows = 32; })},
      {"no height", broken([](Picture& p) { p.bandRows = 0; })},
      {"a band of other rows", broken([&](Picture& p) { p.bands[1] = p.bands[2]; })},
      {"a damaged band", broken([&](Picture& p) {
         p.bands[2] = std::make_shared<Asset>(Asset{[&] { return damaged.substr(0, 20); }});
       })},
      {"another identity", broken([&](Picture& p) { p.asset = plain(8, kRed).asset; })},
      {"a missing band", broken([](Picture& p) { p.bands[1] = nullptr; })}};
  for (const auto& [harm, picture] : cases) {
    for (const bool expected : {false, true}) {
      canvas.beginFrame();
      if (expected) canvas.expect(std::array{&picture});
      canvas.drawPicture(picture, {0, 0, 4, 20}, {}, {});
      EXPECT_TRUE(inked().empty()) << harm << (expected ? ", decoded beforehand" : "");
    }
  }
}

TEST_F(CanvasTest, AFrameBlendedInBandsSideBySideIsTheFrameOfOneThread) {
  // Both colours are partly transparent, so the result depends on what lies beneath and on
  // rounding, and a seam between threads would alter the pixels.
  const Picture marked = picture(64, [](int x, int y) { return x < y ? 0xC0400000 : 0x80008080; });
  RasterCanvas alone{LATCHKEY_BUILD_DIR "/assets", kBudget, 1};
  const auto draw = [&](RasterCanvas& on) {
    on.beginFrame();
    on.drawPicture(marked, kPage, {}, {});
    on.setClip(Rect{31.3, 67.7, 500, 301.1});
    on.drawPicture(marked, {0, 0, 300, 300}, Affine::translation({400, 0}) * Affine::rotation(37),
                   {.opacity = 0.7, .brightness = 0.6});
    on.fill(kBlue, {-50, -50, 100, 100}, Affine::translation({200, 240}) * Affine::rotation(20),
            {.opacity = 0.5});
    on.drawText("banded", {.size = 60}, {100, 200, 300, 80}, {}, {});
    // Copies the pixels, since the frame belongs to the canvas and is drawn over later.
    return std::vector(on.frame().pixels().begin(), on.frame().pixels().end());
  };
  // EXPECT_TRUE with == keeps a failure from printing two whole frames, as EXPECT_EQ would.
  EXPECT_TRUE(draw(alone) == draw(canvas));
}

TEST_F(CanvasTest, TheCacheKeepsRecentPicturesWithinItsBudget) {
  std::vector<Picture> pictures = {plain(100, kRed), plain(100, kBlue), plain(100, kWhite)};
  // Pictures 0 and 1 are read, 0 is used again, and reading 2 pushes out 1 as the least recently
  // used. The last draw of 0 is a hit, which makes three reads.
  for (const int index : {0, 1, 0, 2, 0}) canvas.drawPicture(pictures[index], kPage, {}, {});
  EXPECT_EQ(reads, 3);
  EXPECT_LE(canvas.cachedBytes(), kBudget);
  canvas.drawPicture(pictures[1], kPage, {}, {});
  EXPECT_EQ(reads, 4);

  // Dropping the pictures releases the test's hold on their assets, and the next beginFrame must
  // let go of what was decoded from them.
  pictures.clear();
  canvas.beginFrame();
  EXPECT_EQ(canvas.cachedBytes(), 0);
}

TEST_F(CanvasTest, AGlowFadesEvenlyRoundItsPicture) {
  const Rect box{100, 100, 20, 20};
  canvas.drawGlow(plain(40, kBlue), box, {}, {.colour = kRed});
  // The centre of the marks can match that of the box only if the glow reaches equally far on
  // opposite sides.
  EXPECT_EQ(inked().centre(), box.centre());
  // The box covers pixels 200 to 239, so 199 is the first one outside and still has the full glow
  // colour, not the picture's blue. Only the red channel is lit, so the larger number at 190 means
  // a brighter pixel than at 186.
  EXPECT_EQ(pixel(199, 220), kRed);
  EXPECT_GT(pixel(190, 220), pixel(186, 220));
  EXPECT_EQ(pixel(178, 220), kBlack);
}

TEST_F(CanvasTest, TextIsAlignedInItsBoxAndShrunkToFit) {
  const Rect box{100, 100, 120, 40};
  const auto drawn = [&](const char* text, Align align) {
    canvas.beginFrame();
    canvas.drawText(text, {.size = 24, .align = align}, box, {}, {});
    return inked();
  };
  EXPECT_NEAR(drawn("200", Align::left).x, box.x, 2);
  EXPECT_NEAR(drawn("200", Align::right).right(), box.right(), 2);
  const Point centre = drawn("200", Align::centre).centre();
  EXPECT_NEAR(centre.x, box.centre().x, 1);
  EXPECT_NEAR(centre.y, box.centre().y, 2);

  const Rect shrunk = drawn("Far too long for this box", Align::centre);
  // A rectangle that equals its own intersection with the box lies wholly inside it. The width
  // check then makes sure that the text shrank no more than it had to.
  EXPECT_EQ(shrunk.intersected(box), shrunk);
  EXPECT_GT(shrunk.width, 100);
}

TEST_F(CanvasTest, AFrameRedrawsOnlyWhatChangedAndEndsAsIfDrawnAfresh) {
  const Picture marked = picture(64, [](int x, int y) { return x < y ? 0xC0400000 : 0x80008080; });
  const Picture red = plain(16, kRed);
  const Picture blue = plain(16, kBlue);
  struct Scene {
    const char* clock;
    const Picture* badge;
    double turn;
    bool cover;
  };
  // The same calls serve the long-lived canvas and the fresh one, so a difference can come only
  // from what the canvas carried over.
  const auto draw = [&](RasterCanvas& on, const Scene& scene) {
    on.beginFrame();
    on.drawPicture(marked, kPage, {}, {});
    on.drawText(scene.clock, {.size = 20}, {350, 10, 100, 30}, {}, {});
    on.drawPicture(*scene.badge, {600, 300, 40, 40}, {}, {});
    on.drawPicture(marked, {-20, -20, 40, 40},
                   Affine::translation({200, 300}) * Affine::rotation(scene.turn),
                   {.opacity = 0.8});
    if (scene.cover) on.fill(kWhite, {100, 100, 200, 100}, {}, {.opacity = 0.5});
    return std::vector(on.frame().pixels().begin(), on.frame().pixels().end());
  };
  // Each scene follows the one before on the same canvas, and must match a canvas that draws it
  // alone: a new text, a picture of a new identity, a turn, a blend more and a blend fewer.
  const std::vector<Scene> scenes{{"00:01", &red, 0, false},  {"00:02", &red, 0, false},
                                  {"00:02", &blue, 0, false}, {"00:02", &blue, 30, false},
                                  {"00:02", &blue, 30, true}, {"00:03", &red, 30, false}};
  for (const Scene& scene : scenes) {
    RasterCanvas fresh{LATCHKEY_BUILD_DIR "/assets", kBudget, 1};
    // The fresh canvas has no earlier frame to reuse and so gives the reference. A region left
    // unrepaired after the turn, or after the white cover is taken away, would differ here.
    EXPECT_TRUE(draw(canvas, scene) == draw(fresh, scene)) << scene.clock << " " << scene.turn;
  }
  // Returns the canvas from the last scene to the first, so that the next draw differs from its
  // predecessor in the clock text alone.
  draw(canvas, scenes[0]);
  draw(canvas, scenes[1]);
  // The clock's box {350, 10, 100, 30} in page units, doubled into pixels.
  const Rect clockPixels{700, 20, 200, 60};
  EXPECT_EQ(canvas.changed().intersected(clockPixels), canvas.changed());
  EXPECT_FALSE(canvas.changed().empty());
  draw(canvas, scenes[1]);
  EXPECT_TRUE(canvas.changed().empty());
}

}  // namespace
}  // namespace latchkey::platform
