/*
 * Tests a drawing layer that imitates device contexts over QImage surfaces. It covers
 * raster-operation copies between colour and one-bit bitmaps, clipping at surface edges, what
 * selecting and destroying bitmaps, brushes and pens does, shape and flood fills, text output and
 * the screen's reported dpi. Each test builds surfaces with canvas, wraps them with surfaceDC and
 * reads results back pixel by pixel with at. Copies between colour and one-bit surfaces read the
 * background and text colours set on the contexts, so those setters must run before the copy.
 */
#include "platform/gdi.h"
#include "platform/raster.h"
#include "platform/screen.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::gdi;

namespace {

// Filling with one colour means any pixel a test did not expect to change still reads back as that
// colour.
QImage canvas(int w, int h, Color c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(toQRgb(c));
    return img;
}

// Reading through raster::pixel lets tests compare the layer's Color values rather than raw QRgb
// words.
Color at(const QImage& img, int x, int y) {
    return raster::pixel(img, x, y);
}

// Every surface context gets the same font and a white text colour; onText, when given, receives
// each text run drawn, which the TextOut test collects.
DC surfaceDC(QImage& img, std::function<void(const TextRun&)> onText = {}) {
    return DC(&img, FontSpec{"Courier New", 20, true}, vbWhite, std::move(onText));
}

// The mask technique for laying a picture over a surface with one colour left out, written
// with the calls exactly as a caller of this layer writes it.
void transparentCopy(DC& destDC, DC& srcDC, int w, int h, int destX, int destY, Color trans) {
    // Each memory context starts with its own stock bitmap; the SelectObject calls below return
    // those, and they are kept so they can be put back at the end.
    DC mask = CreateCompatibleDC(destDC);
    DC inverse = CreateCompatibleDC(destDC);
    DC result = CreateCompatibleDC(destDC);
    DC work = CreateCompatibleDC(destDC);
    // The mask and its inverse are one-bit, while result and work match the destination's colour
    // format so the picture's colours survive.
    Bitmap maskBits = CreateBitmap(w, h, 1, 1);
    Bitmap inverseBits = CreateBitmap(w, h, 1, 1);
    Bitmap resultBits = CreateCompatibleBitmap(destDC, w, h);
    Bitmap workBits = CreateCompatibleBitmap(destDC, w, h);
    Bitmap* oldMask = SelectObject(mask, maskBits);
    Bitmap* oldInverse = SelectObject(inverse, inverseBits);
    Bitmap* oldResult = SelectObject(result, resultBits);
    Bitmap* oldWork = SelectObject(work, workBits);

    // With the source background set to trans, the colour-to-one-bit copy sets a bit only where
    // the source equals trans; the old background is restored at once, which the first transparent
    // test checks.
    const Color oldBk = SetBkColor(srcDC, trans);
    BitBlt(mask, 0, 0, w, h, srcDC, 0, 0, SRCCOPY);
    SetBkColor(srcDC, oldBk);
    // The inverse is set exactly where the picture is to be kept.
    BitBlt(inverse, 0, 0, w, h, mask, 0, 0, NOTSRCCOPY);
    // result takes the destination area and, ANDed with the mask, keeps it only where the picture
    // is transparent; work takes the picture and, ANDed with the inverse, clears its transparent
    // pixels; XOR then merges the two because each is black where the other holds colour.
    BitBlt(result, 0, 0, w, h, destDC, destX, destY, SRCCOPY);
    BitBlt(result, 0, 0, w, h, mask, 0, 0, SRCAND);
    BitBlt(work, 0, 0, w, h, srcDC, 0, 0, SRCCOPY);
    BitBlt(work, 0, 0, w, h, inverse, 0, 0, SRCAND);
    BitBlt(result, 0, 0, w, h, work, 0, 0, SRCINVERT);
    // Only this copy and the read into result touch destDC, so a position partly off the surface
    // is clipped in those two copies.
    BitBlt(destDC, destX, destY, w, h, result, 0, 0, SRCCOPY);

    // The stocks go back before the bitmaps leave scope; SelectionLifetimes shows a context
    // otherwise falls back on its own when a selected bitmap is destroyed.
    SelectObject(mask, *oldMask);
    SelectObject(inverse, *oldInverse);
    SelectObject(result, *oldResult);
    SelectObject(work, *oldWork);
}

} // namespace

// With s=0x3C0FF0 and d=0x0F00AA the expected values work out to NOTSRCCOPY 0xC3F00F, SRCAND
// 0x0C00A0, SRCINVERT 0x330F5A and SRCPAINT 0x3F0FFA.
TEST(Gdi, BitBltCombinesColourPixels) {
    const Color s = 0x3C0FF0;
    const Color d = 0x0F00AA;
    const struct {
        uint32_t rop;
        Color expected;
    } cases[] = {
        {SRCCOPY, s}, {NOTSRCCOPY, ~s & 0xFFFFFF}, {SRCAND, s & d}, {SRCINVERT, s ^ d}, {SRCPAINT, s | d},
    };
    for (const auto& c : cases) {
        QImage src = canvas(4, 4, s);
        QImage dst = canvas(6, 6, d);
        DC srcDC = surfaceDC(src);
        DC dstDC = surfaceDC(dst);
        // The 4x4 source lands at (1,1)..(4,4) of the 6x6 destination, so the two corners checked
        // after it lie outside and must keep d.
        EXPECT_TRUE(BitBlt(dstDC, 1, 1, 4, 4, srcDC, 0, 0, c.rop));
        EXPECT_EQ(at(dst, 1, 1), c.expected) << std::hex << c.rop;
        EXPECT_EQ(at(dst, 4, 4), c.expected);
        EXPECT_EQ(at(dst, 0, 0), d);
        EXPECT_EQ(at(dst, 5, 5), d);
    }
}

// Pixels equal to the source's background colour become white bits and all others black: the two
// red ends turn white, the white middle black.
TEST(Gdi, ColourToMonochromeMarksTheSourceBackground) {
    QImage src = canvas(3, 1, vbRed);
    src.setPixel(1, 0, toQRgb(vbWhite));
    DC srcDC = surfaceDC(src);
    DC mem = CreateCompatibleDC(srcDC);
    Bitmap bits = CreateBitmap(3, 1);
    SelectObject(mem, bits);

    SetBkColor(srcDC, vbRed);
    BitBlt(mem, 0, 0, 3, 1, srcDC, 0, 0, SRCCOPY);
    EXPECT_EQ(at(bits.image(), 0, 0), vbWhite);
    EXPECT_EQ(at(bits.image(), 1, 0), vbBlack);
    EXPECT_EQ(at(bits.image(), 2, 0), vbWhite);
}

TEST(Gdi, MonochromeToColourUsesTextAndBackgroundColours) {
    QImage dst = canvas(2, 1, vbGreen);
    DC dstDC = surfaceDC(dst);
    DC mem = CreateCompatibleDC(dstDC);
    Bitmap bits = CreateBitmap(2, 1);
    SelectObject(mem, bits);
    SetBkColor(mem, vbWhite);
    BitBlt(mem, 1, 0, 1, 1, mem, 1, 0, NOTSRCCOPY); // bit 0 stays 0, bit 1 becomes 1

    // Zero bits take the destination's text colour and set bits its background colour; the second
    // pass with red and cyan shows the colours are read at each copy.
    SetTextColor(dstDC, vbBlack);
    SetBkColor(dstDC, vbWhite);
    BitBlt(dstDC, 0, 0, 2, 1, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(at(dst, 0, 0), vbBlack);
    EXPECT_EQ(at(dst, 1, 0), vbWhite);

    SetTextColor(dstDC, vbRed);
    SetBkColor(dstDC, vbCyan);
    BitBlt(dstDC, 0, 0, 2, 1, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(at(dst, 0, 0), vbRed);
    EXPECT_EQ(at(dst, 1, 0), vbCyan);
}

TEST(Gdi, OverlappingCopyWithinOneSurface) {
    QImage img = canvas(10, 10, vbBlack);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            img.setPixel(x, y, toQRgb(RGB(x * 20, y * 20, 0)));
    const QImage before = img;
    DC dc = surfaceDC(img);
    // Source and destination overlap, so the result must equal a copy taken from the untouched
    // pixels whatever order the copy walks in.
    BitBlt(dc, 2, 1, 6, 6, dc, 0, 0, SRCCOPY);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_EQ(at(img, x + 2, y + 1), at(before, x, y)) << x << "," << y;
    BitBlt(dc, 0, 0, 6, 6, dc, 3, 3, SRCCOPY);
    EXPECT_EQ(at(img, 0, 0), at(before, 1, 2)); // (3,3) held what came from (1,2)
}

TEST(Gdi, BitBltTransfersOnlyPixelsInsideBothImages) {
    QImage src = canvas(4, 4, vbRed);
    QImage dst = canvas(6, 6, vbBlue);
    DC srcDC = surfaceDC(src);
    DC dstDC = surfaceDC(dst);
    // At x -2 source columns 0-1 fall off the left edge, and from row 4 only two of the six rows
    // fit, so source columns 2-3 of rows 0-1 land at x 0-1, rows 4-5.
    BitBlt(dstDC, -2, 4, 6, 6, srcDC, 0, 0, SRCCOPY);
    EXPECT_EQ(at(dst, 0, 4), vbRed);
    EXPECT_EQ(at(dst, 1, 5), vbRed);
    EXPECT_EQ(at(dst, 2, 5), vbBlue); // source column 4 does not exist
    EXPECT_EQ(at(dst, 0, 3), vbBlue);
}

// Only exact white is left out: the one-off near-white pixel must still be drawn.
TEST(Gdi, TransparentCopyLeavesOutPureWhiteOnly) {
    QImage panel = canvas(40, 30, RGB(0, 0, 255));
    QImage picture = canvas(5, 4, vbWhite);
    picture.setPixel(1, 1, toQRgb(vbBlack));
    picture.setPixel(2, 1, toQRgb(RGB(254, 255, 255)));
    picture.setPixel(3, 2, toQRgb(vbRed));
    DC panelDC = surfaceDC(panel);
    DC pictureDC = surfaceDC(picture);
    // A green source background is set so the check at the end can prove transparentCopy restored
    // it.
    SetBkColor(pictureDC, vbGreen);

    transparentCopy(panelDC, pictureDC, 5, 4, 10, 20, vbWhite);
    EXPECT_EQ(at(panel, 11, 21), vbBlack);
    EXPECT_EQ(at(panel, 12, 21), RGB(254, 255, 255));
    EXPECT_EQ(at(panel, 13, 22), vbRed);
    EXPECT_EQ(at(panel, 10, 20), RGB(0, 0, 255));
    EXPECT_EQ(at(panel, 14, 23), RGB(0, 0, 255));
    QImage expected = canvas(40, 30, RGB(0, 0, 255));
    expected.setPixel(11, 21, toQRgb(vbBlack));
    expected.setPixel(12, 21, toQRgb(RGB(254, 255, 255)));
    expected.setPixel(13, 22, toQRgb(vbRed));
    EXPECT_EQ(panel, expected);
    EXPECT_EQ(SetBkColor(pictureDC, vbWhite), vbGreen); // the source's background is given back
}

TEST(Gdi, TransparentCopyCornerOffTheSurfaceIsClipped) {
    QImage panel = canvas(10, 10, RGB(0, 0, 255));
    QImage picture = canvas(4, 4, vbYellow);
    picture.setPixel(3, 3, toQRgb(vbWhite));
    DC panelDC = surfaceDC(panel);
    DC pictureDC = surfaceDC(picture);
    // The picture spans x -2..1 and y -1..2, so its pixel (3,3) lands at (1,2) and column 2 lies
    // beyond it.
    transparentCopy(panelDC, pictureDC, 4, 4, -2, -1, vbWhite);
    EXPECT_EQ(at(panel, 0, 0), vbYellow);
    EXPECT_EQ(at(panel, 1, 1), vbYellow);
    EXPECT_EQ(at(panel, 1, 2), RGB(0, 0, 255)); // the white corner pixel
    EXPECT_EQ(at(panel, 2, 0), RGB(0, 0, 255));
}

// A new memory context holds a 1x1 one-bit bitmap, and compatible bitmaps follow the context's
// format, so one made from mem is one-bit while one made from the surface context is colour.
TEST(Gdi, MemoryContextStartsWithAMonochromeBitmap) {
    QImage img = canvas(4, 4, vbBlack);
    DC dc = surfaceDC(img);
    DC mem = CreateCompatibleDC(dc);
    EXPECT_TRUE(mem.isMonochrome());
    EXPECT_EQ(mem.surface()->size(), QSize(1, 1));
    EXPECT_TRUE(CreateCompatibleBitmap(mem, 8, 8).isMonochrome());
    EXPECT_FALSE(CreateCompatibleBitmap(dc, 8, 8).isMonochrome());
    EXPECT_FALSE(CreateBitmap(8, 8, 1, 32).isMonochrome());
}

TEST(Gdi, SelectionLifetimes) {
    QImage img = canvas(4, 4, vbBlack);
    DC dc = surfaceDC(img);
    DC mem = CreateCompatibleDC(dc);
    const Bitmap* stock = mem.bitmap();
    {
        Bitmap bits = CreateCompatibleBitmap(dc, 8, 8);
        EXPECT_EQ(SelectObject(mem, bits), stock);
        EXPECT_FALSE(DeleteObject(bits)); // refused while selected
        EXPECT_EQ(mem.surface(), &bits.image());
    } // destroyed while selected: the context falls back to its first bitmap
    EXPECT_EQ(mem.bitmap(), stock);
    EXPECT_EQ(mem.surface()->size(), QSize(1, 1));

    Bitmap other = CreateBitmap(2, 2);
    EXPECT_EQ(SelectObject(dc, other), nullptr); // a surface context takes no bitmap

    // A brush swapped back out is no longer selected, so deleting it succeeds.
    Brush red = CreateSolidBrush(vbRed);
    Brush* before = SelectObject(dc, red);
    EXPECT_EQ(SelectObject(dc, *before), &red);
    EXPECT_TRUE(DeleteObject(red));
    {
        // The pen is destroyed while still selected; the context then falls back to a black pen,
        // as the next check shows.
        Pen pen = CreatePen(PS_SOLID, 3, vbRed);
        SelectObject(dc, pen);
    }
    EXPECT_EQ(dc.pen().color(), vbBlack);
    // After DeleteDC the context has no surface and a copy into it reports failure.
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(mem.surface(), nullptr);
    EXPECT_FALSE(BitBlt(mem, 0, 0, 1, 1, dc, 0, 0, SRCCOPY));
}

TEST(Gdi, FillRectUsesTheGivenBrushAndLeavesOutRightAndBottom) {
    QImage img = canvas(10, 10, vbBlack);
    DC dc = surfaceDC(img);
    Brush blue = CreateSolidBrush(vbBlue);
    // The right and bottom edges are excluded, so the fill covers columns 2-5 and rows 3-7.
    FillRect(dc, RECT{2, 3, 6, 8}, blue);
    EXPECT_EQ(at(img, 2, 3), vbBlue);
    EXPECT_EQ(at(img, 5, 7), vbBlue);
    EXPECT_EQ(at(img, 6, 7), vbBlack);
    EXPECT_EQ(at(img, 5, 8), vbBlack);
}

TEST(Gdi, PolygonFillsWithBrushAndOutlinesWithPen) {
    QImage img = canvas(40, 40, RGB(0, 0, 255));
    DC dc = surfaceDC(img);
    Pen pen = CreatePen(PS_SOLID, 1, vbYellow);
    Brush brush = CreateSolidBrush(vbRed);
    Pen* oldPen = SelectObject(dc, pen);
    Brush* oldBrush = SelectObject(dc, brush);
    // The yellow outline reaches each vertex, (15,20) lies inside the triangle, and (31,20) is
    // just past its tip.
    Polygon(dc, {{30, 20}, {7, 12}, {7, 28}});
    SelectObject(dc, *oldPen);
    SelectObject(dc, *oldBrush);
    EXPECT_EQ(at(img, 30, 20), vbYellow);
    EXPECT_EQ(at(img, 7, 12), vbYellow);
    EXPECT_EQ(at(img, 7, 28), vbYellow);
    EXPECT_EQ(at(img, 15, 20), vbRed);
    EXPECT_EQ(at(img, 31, 20), RGB(0, 0, 255));
}

TEST(Gdi, RoundRectTakesTheSurfacePenAndFill) {
    QImage img = canvas(60, 40, RGB(0, 0, 255));
    // SurfaceTools gives a yellow pen three pixels wide and no fill, so the first RoundRect is
    // hollow and its top edge at y 10 spans rows 9 to 11.
    DC dc(&img, FontSpec{}, vbWhite, SurfaceTools{vbYellow, 3, std::nullopt});
    RoundRect(dc, 10, 10, 50, 30, 15, 15);
    EXPECT_EQ(at(img, 30, 9), vbYellow);
    EXPECT_EQ(at(img, 30, 11), vbYellow);
    EXPECT_EQ(at(img, 30, 20), RGB(0, 0, 255)); // hollow: the inside keeps its pixels

    Brush fill = CreateSolidBrush(vbCyan);
    Brush* old = SelectObject(dc, fill);
    RoundRect(dc, 10, 10, 50, 30, 5, 5);
    SelectObject(dc, *old);
    EXPECT_EQ(at(img, 30, 20), vbCyan);
    EXPECT_EQ(at(img, 30, 10), vbYellow);
}

TEST(Gdi, FloodFillUsesTheSelectedBrush) {
    QImage img = canvas(20, 20, RGB(0, 0, 255));
    raster::boxOutline(img, 2, 2, 12, 12, raster::Pen{vbYellow, 1, raster::Rop2::CopyPen});
    DC dc = surfaceDC(img);
    Brush red = CreateSolidBrush(vbRed);
    Brush* old = SelectObject(dc, red);
    // FloodFill spreads from (5,5) until it meets yellow, so it stays inside the outlined box;
    // ExtFloodFill with FLOODFILLSURFACE instead replaces the blue area joined to (15,15), which
    // surrounds the box but not its border.
    EXPECT_TRUE(FloodFill(dc, 5, 5, vbYellow));
    EXPECT_EQ(at(img, 11, 11), vbRed);
    EXPECT_EQ(at(img, 13, 13), RGB(0, 0, 255));
    EXPECT_TRUE(ExtFloodFill(dc, 15, 15, RGB(0, 0, 255), FLOODFILLSURFACE));
    EXPECT_EQ(at(img, 13, 13), vbRed);
    EXPECT_EQ(at(img, 2, 2), vbYellow);
    SelectObject(dc, *old);
}

TEST(Gdi, TextOutLeavesTheBackgroundAndReportsTheRun) {
    registerTahomaFaces();
    QImage img = canvas(100, 40, RGB(0, 0, 255));
    std::vector<TextRun> runs;
    DC dc = surfaceDC(img, [&](const TextRun& r) { runs.push_back(r); });
    // Only the first three characters are drawn, and no background box is painted, so every pixel
    // afterwards is either text white or the original blue.
    TextOutA(dc, 4, 2, "ABCD", 3);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "ABC");
    EXPECT_EQ(runs[0].x, 4);
    EXPECT_EQ(runs[0].y, 2);
    EXPECT_EQ(runs[0].color, vbWhite);
    int white = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const Color c = at(img, x, y);
            ASSERT_TRUE(c == vbWhite || c == RGB(0, 0, 255));
            white += c == vbWhite;
        }
    EXPECT_GT(white, 0);
}

TEST(Gdi, DeviceCapsAnswerTheScreenDpi) {
    // screen() is shared by other tests, so the dpi is saved and put back; EXPECT failures do not
    // stop the test, so the restore still runs.
    const int saved = screen().dpi;
    screen().dpi = 120;
    DC screenDC = GetDC();
    EXPECT_EQ(GetDeviceCaps(screenDC, LOGPIXELSX), 120);
    EXPECT_EQ(GetDeviceCaps(screenDC, LOGPIXELSY), 120);
    screen().dpi = saved;
}
