// The pictures that the panel and its controls have in common, and the few strokes they all draw with.
// A picture is named by its id; 0 is none, and drawing it does nothing.
#pragma once

#include "ui/framework/bitmaps.h"

#include <string_view>

class cDwarf;
class cInfo;
struct cStoreSlot;

constexpr int PICTURE_Dwarf = 5057; // these three are 13 x 14, for counting with
constexpr int PICTURE_DwarfCalled = 3018;
constexpr int PICTURE_DwarfMissing = 5121;
constexpr int PICTURE_Marker = 5125;
constexpr int PICTURE_MarkerHeld = 5126;
constexpr int PICTURE_BarField = 30053;
constexpr int PICTURE_MarkInput = 30057;
constexpr int PICTURE_MarkOutput = 30058;
constexpr int PICTURE_MarkLacking = 30133;
constexpr int PICTURE_ListFrame = 30120;

constexpr int ICON_SIZE = 24; // a material's small icon, and the marks over it

int SmallIconOf(int nMaterial);
int LargeIconOf(int nMaterial);
int GetObjectIcon(const cInfo* pInfo);
int MoodTabFace(int nBucket);

int ShownMood(const cDwarf& dwarf); // the disaster mode shows all as miserable
int ToolOf(const cDwarf& dwarf);    // a material, or MATERIAL_None
int ErrandIconOf(const cDwarf& dwarf);

// In a row of places for dwarfs: first those inside, then those called, then those still wanted.
int FigureFor(int nPlace, int nInside, int nCalled, int nWanted);

void DrawPicture(HDC hdc, int x, int y, int nPicture);
void DrawPicturePart(HDC hdc, int x, int y, int nPicture, const RECT& rcPart);

// Icons are masked pictures, and go into a bitmap that nobody sees yet.
SIZE IconSize(int nIcon);
void DrawIcon(HDC hdc, int x, int y, int nIcon);
void DrawIconCentred(HDC hdc, POINT ptCentre, int nIcon);

// The panel's texture from that point of it on.
void DrawTexture(HDC hdc, const RECT& rc, POINT ptInTexture);

enum BarColour : U8 { BAR_Green, BAR_Yellow, BAR_Red };
BarColour AgeColour(int nAge);
BarColour MoodColour(int nMood);

// A bar ends one pixel before the right and the bottom of its rectangle.
void DrawBar(HDC hdc, const RECT& rc, BarColour nColour = BAR_Green);

// In a bar field, whose scale begins at x. Ticks from 80 per cent on say "more than fits".
void DrawFieldBar(HDC hdc, int x, int nLength, BarColour nColour = BAR_Green);
void DrawTickedBar(HDC hdc, int x, int nPercent, BarColour nColour = BAR_Green);

// At least 1 for any amount at all.
int ScaleAmount(int nAmount, int nFull, int nScale);

constexpr COLORREF TEXT_White = RGB(255, 255, 255);
void DrawShadowedText(HDC hdc, POINT pt, std::string_view sText, TextAlign nAlign = TA_LEFT,
                      COLORREF nColour = TEXT_White, COLORREF nShadow = RGB(0, 0, 0));

// A stock slot: the icon's field, and beside it the bar's.
constexpr SIZE SLOT_SIZE = {163, 24};
constexpr int SLOT_BAR_LEFT = 48;
void DrawSlotFields(HDC hdc, bool bPressed);

struct SlotLook {
    int nCapacity = 0;
    bool bPressed = false;
    bool bPreview = false; // its pending material is shown without blinking
    bool bRedWhenFull = false;
    int nLimit = -1; // per cent at which production stops; what lies above is yellow
};
void DrawSlot(HDC hdc, const cStoreSlot& slot, const SlotLook& look);
