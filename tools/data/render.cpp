/*
 * Turns SVG drawings into canvases through librsvg and Cairo, and canvases into PNG files. Render
 * makes the full SVG text, looks for a kept result under its hash, and otherwise rasterises it
 * enlarged and averages it down. The cache folder is shared by all calls and must be set before
 * the first Render; while it is empty, results land in the current directory. CropToInk uses
 * Render itself to find out where a drawing has ink.
 */
#include "data/render.h"

#include "data/sources.h"
#include "platform/rect.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

#include <librsvg/rsvg.h>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

std::filesystem::path cacheFolder;

Surface MakeSurface(int cx, int cy)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cx, cy), cairo_surface_destroy};
}

// The stride counts bytes and may exceed the width of a row, so it is added before the cast to
// pixels.
U32* RowOf(const Surface& pSurface, int y)
{
    return reinterpret_cast<U32*>(cairo_image_surface_get_data(pSurface.get()) +
                                  y * cairo_image_surface_get_stride(pSurface.get()));
}

Surface Rasterise(const std::string& sSvg, int cx, int cy)
{
    Surface pSurface = MakeSurface(cx, cy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pContext(cairo_create(pSurface.get()),
                                                                      cairo_destroy);
    GError* pError = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> pHandle(
        rsvg_handle_new_from_data(reinterpret_cast<const U8*>(sSvg.data()), sSvg.size(), &pError),
        g_object_unref);
    const RsvgRectangle rcWhole{0, 0, double(cx), double(cy)};
    // Both calls fill pError when they fail, so the message is there in either case.
    if (!pHandle || !rsvg_handle_render_document(pHandle.get(), pContext.get(), &rcWhole, &pError))
        Fail(pError->message);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(pSurface.get());
    return pSurface;
}

// A drawing is rendered this many times too large, and then shrunk. Small ones need it most.
int OversamplingFor(SIZE size)
{
    constexpr int SMALL_AREA = 64 * 64;
    return size.cx * size.cy <= SMALL_AREA ? 3 : 2;
}

// Cairo's pixels have their colours multiplied by opacity. Dividing the colour sums by the sum of
// opacities undoes that and weights each pixel by its cover. At factor 2, one opaque red pixel
// among three clear ones gives full red at opacity 255 / 4 = 63. Where all are clear there is
// nothing to divide by, and the pixel stays as the new canvas has it.
Canvas Shrink(const Surface& pSurface, SIZE size, int nFactor)
{
    Canvas canvas(size.cx, size.cy);
    canvas.ForEach([&](int x, int y, Colour& colour) {
        U32 a = 0, r = 0, g = 0, b = 0;
        for (int nRow = 0; nRow < nFactor; ++nRow)
            for (const U32 nPixel : std::span(RowOf(pSurface, y * nFactor + nRow) + x * nFactor, nFactor)) {
                a += nPixel >> 24;
                r += nPixel >> 16 & 255;
                g += nPixel >> 8 & 255;
                b += nPixel & 255;
            }
        const auto Straight = [&](U32 nSum) { return U8(std::min((nSum * 255 + a / 2) / a, 255u)); };
        if (a)
            colour = {Straight(r), Straight(g), Straight(b), U8(a / (nFactor * nFactor))};
    });
    return canvas;
}

} // namespace

void SetRenderCache(const std::filesystem::path& folder)
{
    cacheFolder = folder;
    std::filesystem::create_directories(folder);
}

// This text is also what Render hashes, so a change to the wrapper makes every drawing render
// anew.
std::string SvgText(const Drawing& drawing, SIZE size)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-linejoin="round" )"
           R"(stroke-linecap="round" color-interpolation-filters="sRGB" width=")" +
           std::to_string(size.cx) + "\" height=\"" + std::to_string(size.cy) + "\" viewBox=\"" +
           drawing.sViewBox + "\">" + drawing.sContent + "</svg>";
}

Canvas Render(const Drawing& drawing, SIZE size)
{
    const int nFactor = OversamplingFor(size);
    const int cx = size.cx * nFactor, cy = size.cy * nFactor;
    const std::string sSvg = SvgText(drawing, {cx, cy});

    const std::filesystem::path cached = cacheFolder / std::to_string(HashOf(sSvg));
    Canvas canvas(size.cx, size.cy);
    const std::size_t nBytes = canvas.aPixels.size() * sizeof(Colour);
    // The length check does more than catch damaged files. A drawing at 64 by 64 is enlarged three
    // times and at 96 by 96 twice, so both give the same text of 192 by 192 and share one file
    // name; only the length tells them apart.
    if (const Bytes aKept = ReadBytes(cached); aKept.size() == nBytes) {
        std::memcpy(static_cast<void*>(canvas.aPixels.data()), aKept.data(), nBytes);
        return canvas;
    }
    canvas = Shrink(Rasterise(sSvg, cx, cy), size, nFactor);
    WriteBytes(cached, {reinterpret_cast<const U8*>(canvas.aPixels.data()), nBytes});
    return canvas;
}

RECT InkedArea(const Canvas& canvas, U8 nLeastOpacity)
{
    RECT rcInk;
    for (int y = 0; y < canvas.nHeight; ++y)
        for (int x = 0; x < canvas.nWidth; ++x)
            if (canvas.At(x, y).a >= nLeastOpacity)
                rcInk = UnionRect(rcInk, RectAt(x, y, 1, 1));
    return rcInk;
}

// The probe is square and the drawing sits in its middle, so positions are measured from the
// centre. For a view box of 0 0 200 100, a probe pixel is 200 / 128 = 1.5625 units, and ink from
// column 32 gives a left edge of 100 + (32 - 64) * 1.5625 = 50. The result is thus only as fine as
// one probe pixel, and ink fainter than HALF_COVERED may be cut off.
Drawing CropToInk(Drawing drawing)
{
    constexpr int PROBE = 128;
    double fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
    std::istringstream(drawing.sViewBox) >> fLeft >> fTop >> fWidth >> fHeight;

    const RECT rcInk = InkedArea(Render(drawing, {PROBE, PROBE}), HALF_COVERED);
    if (IsRectEmpty(rcInk))
        Fail("the drawing is empty");

    const double fUnit = std::max(fWidth, fHeight) / PROBE;
    drawing.sViewBox = NumberText(fLeft + fWidth / 2 + (rcInk.left - PROBE / 2) * fUnit) + " " +
                       NumberText(fTop + fHeight / 2 + (rcInk.top - PROBE / 2) * fUnit) + " " +
                       NumberText(rcInk.Width() * fUnit) + " " + NumberText(rcInk.Height() * fUnit);
    return drawing;
}

void WritePng(const std::filesystem::path& file, const Canvas& canvas)
{
    const Surface pSurface = MakeSurface(canvas.nWidth, canvas.nHeight);
    for (int y = 0; y < canvas.nHeight; ++y)
        for (int x = 0; x < canvas.nWidth; ++x) {
            const Colour c = canvas.At(x, y);
            // The canvas's opacity is dropped and every pixel is written as opaque, so the colours
            // need no multiplying.
            RowOf(pSurface, y)[x] = 0xFF000000 | c.r << 16 | c.g << 8 | c.b;
        }
    // Cairo has to be told that the pixels were changed behind its back.
    cairo_surface_mark_dirty(pSurface.get());
    if (cairo_surface_write_to_png(pSurface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        Fail("cannot write " + file.string());
}
