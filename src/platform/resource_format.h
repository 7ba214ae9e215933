// The resource file beside the program and the binary form of each kind of resource, for the layer that
// reads them and the data builder that writes them. Numbers are little-endian, texts Latin-1.
#pragma once

#include "platform/types.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr char RESOURCE_FILE_NAME[] = "delvmoor.res";

enum ResourceType : U16 {
    RT_ICON = 3,        // EncodeIcon
    RT_DIALOG = 5,      // EncodeDialog
    RT_STRING = 6,      // one resource a text: its characters, without a closing zero
    RT_ACCELERATOR = 9, // EncodeAccelerators
    RT_ANIMATION = 21,  // an AVI file
    RT_PALETTE = 901,   // a LOGPALETTE (platform/gdi.h)
};

struct Resource {
    U16 nType;
    U16 nId;
    std::vector<U8> aData;
};

// "DRES", U32 count, then {U16 type, U16 id, U32 offset, U32 size} in ascending order, then the data,
// each on a 4-byte boundary.
std::vector<U8> EncodeResourceFile(std::vector<Resource> aResources);
// Empty if the resource is missing or the file damaged.
std::span<const U8> FindInResourceFile(std::span<const U8> file, U16 nType, U16 nId);

enum AcceleratorFlags : U16 {
    FVIRTKEY = 0x01, // nKey is a VK_ code (platform/messages.h), not a character
    FALT = 0x10,
};

struct ACCEL {
    U16 nFlags;
    U16 nKey;
    U16 nCommand;
};

std::vector<U8> EncodeAccelerators(std::span<const ACCEL> aAccelerators);
std::vector<ACCEL> DecodeAccelerators(std::span<const U8> data);

struct Icon {
    U16 nWidth = 0;
    U16 nHeight = 0;
    std::vector<U32> aPixels; // 0xAARRGGBB, not premultiplied, top row first
};

std::vector<U8> EncodeIcon(const Icon& icon);
std::optional<Icon> DecodeIcon(std::span<const U8> data);

enum ControlAtom : U16 { ATOM_None = 0, ATOM_Button = 0x80, ATOM_Edit, ATOM_Static, ATOM_ListBox };

// The class of the control that plays an RT_ANIMATION.
constexpr char ANIMATE_CLASS[] = "Animation";

struct DialogItem {
    U16 nId = 0;
    ControlAtom nAtom = ATOM_None;
    std::string sClass; // where there is no atom
    std::string sTitle;
    S16 x = 0, y = 0, cx = 0, cy = 0; // pixels
    U32 nStyle = 0;
};

struct DialogTemplate {
    U32 nStyle = 0;
    S16 x = 0, y = 0, cx = 0, cy = 0;
    std::string sClass;
    std::string sTitle;
    std::vector<DialogItem> aItems;
};

constexpr U32 DS_SETFONT = 0x40; // the header carries a font, which nobody uses

// A header and its items, each on a 4-byte boundary, with texts in 16-bit units.
std::vector<U8> EncodeDialog(const DialogTemplate& dialog);
std::optional<DialogTemplate> DecodeDialog(std::span<const U8> data);
