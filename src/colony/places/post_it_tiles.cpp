// The pictures of notes. Writing text is slow, so the last tiles rendered are kept.
#include "colony/places/post_it.h"
#include "core/pace.h"
#include "core/text.h"
#include "gfx/fonts.h"
#include "gfx/screen.h"
#include "platform/gdi.h"
#include "storage/library.h"

#include <algorithm>

namespace {

constexpr int PICTURE_Backgrounds = 3047;
constexpr int BACKGROUNDS_SIZE = 4 * TILE_SIZE;

constexpr U8 PAPER_Plain = 71;
constexpr U8 PAPER_Hovered = 246;
constexpr U8 PAPER_Shown = 39;
constexpr COLORREF INK_Normal = 0x170000;
constexpr COLORREF INK_RunOut = 0x0000FF;

constexpr int CLOCK_RIGHT = 44;
constexpr int LINE_HEIGHT = 10;
constexpr int FIRST_OTHER_STYLE = 2;

enum Pinning { PINNED_Above, PINNED_Below, PINNED_Not }; // the rows of the backgrounds

struct TextRows {
    int yClock;
    int ySecondLine;
    int ySecondLineWithClock;
};

// By pinning and style.
constexpr TextRows aTextRows[3][2] = {
    {{9, 32, 30}, {2, 23, 23}},
    {{8, 20, 30}, {8, 19, 29}},
    {{17, 34, 39}, {12, 30, 32}},
};

// A note is known here by its address alone, so its entries must be dropped with ForgetPostItTiles
// before another note can come to live at the same address.
struct PostItCacheEntry {
    U64 nStamp = 0; // 0: free
    const cPostIt* pNote = nullptr;
    int nTile = 0;
    std::array<U8, TILE_BYTES> aPixels{};
};
constexpr int NOTE_CACHE_SIZE = 16;
std::array<PostItCacheEntry, NOTE_CACHE_SIZE> aCache;
U64 nLastStamp = 0;

const U8* pBackgrounds = nullptr; // bottom row first
HBITMAP hTileBitmap;
U8* pTilePixels = nullptr;

Pinning GetPinning(const cPostIt& note)
{
    return !note.pAttached ? PINNED_Not : note.bBelow ? PINNED_Below : PINNED_Above;
}

bool HasOtherStyle(const cPostIt& note)
{
    return note.yWork >= FIRST_OTHER_STYLE;
}

// A wide note has the cell's halves at its ends, and the cell's middle drawn out between them.
void PaintPaper(const cPostIt& note, int nTile)
{
    // The columns of the backgrounds go by style, then by alarm: a note of the first style takes
    // column 0 with an alarm and 1 without, one of the other style 2 and 3.
    const int nCell = 2 * HasOtherStyle(note) + (note.nAlarm == 0);
    // These limit the source columns. A one-cell note copies the whole cell; in an inner tile of a
    // wide one, the left half repeats column TILE_SIZE / 2 - 1 and the right half column TILE_SIZE
    // / 2.
    const int xFrom = nTile == 0 ? 0 : TILE_SIZE / 2 - 1;
    const int xTo = nTile == note.Width() - 1 ? TILE_SIZE - 1 : TILE_SIZE / 2;
    for (int y = 0; y < TILE_SIZE; ++y) {
        // The rows are counted from the bottom of the picture: for PINNED_Below and y = 0 this
        // gives 3 * TILE_SIZE - 1.
        const int nStoredRow = BACKGROUNDS_SIZE - 1 - (GetPinning(note) * TILE_SIZE + y);
        const U8* pRow = pBackgrounds + nStoredRow * BACKGROUNDS_SIZE + nCell * TILE_SIZE;
        for (int x = 0; x < TILE_SIZE; ++x)
            pTilePixels[y * TILE_SIZE + x] = pRow[std::clamp(x, xFrom, xTo)];
    }
    if (note.nSelected & (MARK_Hovered | MARK_Shown))
        std::replace(pTilePixels, pTilePixels + TILE_BYTES, PAPER_Plain,
                     note.nSelected & MARK_Hovered ? PAPER_Hovered : PAPER_Shown);
}

bool IsControl(char c)
{
    // A char may be signed. Without the cast, letters from 0x80 up would be negative and pass for
    // control characters.
    return U8(c) < ' ';
}

void WriteText(const cPostIt& note, int nTile)
{
    const TextRows& rows = aTextRows[GetPinning(note)][HasOtherStyle(note)];
    const cMemoryDC hdc(hTileBitmap);
    SelectObject(hdc, hFontNormal);
    SetBkMode(hdc, TRANSPARENT);

    if (nTile == 0 && note.nAlarm != 0) {
        SetTextColor(hdc, note.nAlarm == ALARM_RunOut ? INK_RunOut : INK_Normal);
        SetTextAlign(hdc, TA_RIGHT);
        TextOutA(hdc, CLOCK_RIGHT, rows.yClock, note.AlarmText());
    }

    const auto [sFirst, sSecond] = SplitNoteText(note.sText);
    // The middle of the whole note, measured from this tile's left edge. For a note of three cells
    // it is 1.5, 0.5 and -0.5 times TILE_SIZE in tiles 0, 1 and 2, so each tile gets its own slice
    // of the same line.
    const int xMiddle = note.Width() * TILE_SIZE / 2 - nTile * TILE_SIZE;
    const int ySecond = note.nAlarm != 0 ? rows.ySecondLineWithClock : rows.ySecondLine;
    SetTextColor(hdc, INK_Normal);
    SetTextAlign(hdc, TA_CENTER);
    TextOutA(hdc, xMiddle, ySecond - LINE_HEIGHT, sFirst);
    TextOutA(hdc, xMiddle, ySecond, sSecond);
}

} // namespace

// Text without a break gives an empty second line. "Dig\r\nhere\nnow" gives "Dig" and "here now":
// the control characters at the first break are dropped, later ones turn into a space each.
std::array<std::string, 2> SplitNoteText(const std::string& sText)
{
    const auto pBreak = std::ranges::find_if(sText, [](char c) { return c == '\r' || c == '\n'; });
    const auto pSecond = std::find_if_not(pBreak, sText.end(), IsControl);
    std::array<std::string, 2> asLines = {std::string(sText.begin(), pBreak),
                                          std::string(pSecond, sText.end())};
    for (std::string& sLine : asLines)
        std::ranges::replace_if(sLine, IsControl, ' ');
    return asLines;
}

std::string cPostIt::AlarmText() const
{
    // Part seconds are cut off, and minutes run on past the hour: 3700 seconds read 61:40.
    const int nSeconds = nAlarm / TICKS_PER_SECOND;
    return Format("%02d:%02d", nSeconds / 60, nSeconds % 60);
}

bool InitPostItTiles()
{
    SIZE size;
    pBackgrounds = GetGfxPixels(PICTURE_Backgrounds, &size);
    // A wrong size leaves hTileBitmap as it was, null at the start, and with a null bitmap
    // RenderPostItTile answers with the empty tile.
    if (size != SIZE{BACKGROUNDS_SIZE, BACKGROUNDS_SIZE})
        return false;
    hTileBitmap = CreateWinGBitmap(TILE_SIZE, TILE_SIZE, &pTilePixels);
    return true;
}

void ExitPostItTiles()
{
    DeleteObject(hTileBitmap);
    hTileBitmap = nullptr;
}

void ForgetPostItTiles(const cPostIt* pNote)
{
    for (PostItCacheEntry& entry : aCache) {
        if (entry.pNote == pNote)
            entry.nStamp = 0;
    }
}

const U8* RenderPostItTile(const cPostIt* pNote, int nTile)
{
    static constexpr std::array<U8, TILE_BYTES> aEmptyTile{};
    if (!hTileBitmap || !pNote)
        return aEmptyTile.data();

    auto pEntry = std::ranges::find_if(aCache, [&](const PostItCacheEntry& entry) {
        return entry.nStamp != 0 && entry.pNote == pNote && entry.nTile == nTile;
    });
    // A note with bRedraw set is rendered again into the entry it already has, so no tile is held
    // twice. The flag is not cleared here.
    if (pEntry != aCache.end() && !pNote->bRedraw)
        return pEntry->aPixels.data();
    // Free entries have stamp 0 and go first, then the one rendered longest ago; a hit does not
    // renew the stamp. The pointer returned for a replaced entry then shows the new tile.
    if (pEntry == aCache.end())
        pEntry = std::ranges::min_element(aCache, {}, &PostItCacheEntry::nStamp);

    PaintPaper(*pNote, nTile);
    WriteText(*pNote, nTile);
    pEntry->nStamp = ++nLastStamp;
    pEntry->pNote = pNote;
    pEntry->nTile = nTile;
    std::copy_n(pTilePixels, TILE_BYTES, pEntry->aPixels.begin());
    return pEntry->aPixels.data();
}
