// The catalogues (*.catalogue): which drawing, in which size and form, stands behind each id.
#pragma once

#include "data/palette.h"

#include <optional>

enum ItemKind : U8 { ITEM_Tile, ITEM_Sprite, ITEM_Picture };

enum ItemForm : U32 {
    FORM_Fit = 0x01,     // cropped to what is drawn, and scaled to the size
    FORM_Outline = 0x02, // a dark line one pixel wide around it
    FORM_Mirror = 0x04,
    FORM_Pressed = 0x08, // darker, and a pixel further right and down
    FORM_Dither = 0x10,
    FORM_Menu = 0x20,   // in the start menu's palette
    FORM_Masked = 0x40, // with its mask to the right
    FORM_Cursor = 0x80, // refused, allowed and mask side by side
    FORM_Pure = 0x100,  // black and white become the indices 0 and 255
};

struct Item {
    ItemKind nKind = ITEM_Picture;
    U32 nId = 0;
    SIZE size; // of a frame as it is drawn, in pixels
    int nFrames = 1;
    std::string sDrawing;
    U32 nForms = 0;
    Words aSettings; // name=value, in order
    std::string sCatalogue;
    std::vector<Image> aFrames; // once painted

    const cPalette& Palette() const { return nForms & FORM_Menu ? MenuPalette() : GamePalette(); }
};

// The items of one kind, or of all, not yet painted.
std::vector<Item> ReadCatalogues(std::optional<ItemKind> nKind = {});

// "5,8-10" is 5, 8, 9 and 10.
std::vector<U32> ParseIds(std::string_view sList);
