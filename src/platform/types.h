// The integers, handles and small records that the whole platform layer speaks in.
#pragma once

#include <cstddef>
#include <cstdint>

using S8 = std::int8_t;
using U8 = std::uint8_t;
using S16 = std::int16_t;
using U16 = std::uint16_t;
using S32 = std::int32_t;
using U32 = std::uint32_t;
using S64 = std::int64_t;
using U64 = std::uint64_t;

// Message parameters and results are wide enough for a pointer.
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A small positive number that names something the layer owns. Numbers are never used again, so a
// stale handle is harmless: calls ignore it. The tag keeps handles of different kinds apart.
template <class Tag>
struct Handle {
    U32 nValue = 0;

    constexpr Handle() = default;
    constexpr Handle(std::nullptr_t) {}
    constexpr explicit Handle(U32 nNumber) : nValue(nNumber) {}
    constexpr explicit operator bool() const { return nValue != 0; }
    constexpr bool operator==(const Handle&) const = default;
};

using HANDLE = Handle<struct KernelTag>; // a thread, event, mutex or file
using HINSTANCE = Handle<struct InstanceTag>;
using HWND = Handle<struct WindowTag>;
using HDC = Handle<struct DeviceContextTag>;
using HBITMAP = Handle<struct BitmapTag>;
using HBRUSH = Handle<struct BrushTag>;
using HPEN = Handle<struct PenTag>;
using HFONT = Handle<struct FontTag>;
using HPALETTE = Handle<struct PaletteTag>;
using HACCEL = Handle<struct AcceleratorTag>;
using HICON = Handle<struct IconTag>;
using HCURSOR = Handle<struct CursorTag>;

struct POINT {
    S32 x = 0;
    S32 y = 0;

    constexpr bool operator==(const POINT&) const = default;
};

struct SIZE {
    S32 cx = 0;
    S32 cy = 0;

    constexpr bool operator==(const SIZE&) const = default;
};

// The right column and the bottom row lie outside.
struct RECT {
    S32 left = 0;
    S32 top = 0;
    S32 right = 0;
    S32 bottom = 0;

    constexpr S32 Width() const { return right - left; }
    constexpr S32 Height() const { return bottom - top; }
    constexpr bool operator==(const RECT&) const = default;
};
