/*
 * Writes and reads a file of numbered resources, and the byte layouts of the accelerator tables,
 * icons and dialogs. The file holds a mark, a count, a directory of fixed-size entries and then
 * the contents, each padded to four bytes. Encoders append fields to a Writer and the decoders
 * take them from a Reader in the same order, so the two sides must change together. A Reader never
 * stops in the middle, so a decoder either checks the size beforehand or asks afterwards whether
 * it overran.
 */
#include "platform/resource_format.h"

#include "platform/bytes.h"

#include <algorithm>

namespace {

constexpr U32 FILE_MARK = 'D' | 'R' << 8 | 'E' << 16 | 'S' << 24;
constexpr U16 ORDINAL_MARK = 0xFFFF; // in place of a text: a number follows

// Two 16-bit and two 32-bit fields make 12 bytes without padding. nOffset counts from the start of
// the file, and nSize leaves out the padding.
struct DirectoryEntry {
    U16 nType;
    U16 nId;
    U32 nOffset;
    U32 nSize;
};

// Rounds up to a multiple of four: 5 gives 8 / 4 * 4 = 8, and 8 gives 11 / 4 * 4 = 8 again.
constexpr std::size_t Aligned(std::size_t nOffset)
{
    return (nOffset + 3) / 4 * 4;
}

struct Writer {
    template <class... Fields>
    void Put(const Fields&... fields)
    {
        (AppendBytes(aBytes, BytesOf(fields)), ...);
    }

    // No count goes in front, so the decoder must get it elsewhere: from the size of the data for
    // accelerators, from width and height for an icon.
    template <class Fields>
    void PutAll(const Fields& aFields)
    {
        for (const auto& field : aFields)
            Put(field);
    }

    void PutText(const std::string& sText)
    {
        // Without the cast to U8, a letter above 0x7F would be sign-extended where char is signed:
        // 0xE9 would become 0xFFE9 instead of 0x00E9.
        for (const char cLetter : sText)
            Put(U16{static_cast<U8>(cLetter)});
        Put(U16{0});
    }

    void Align() { aBytes.resize(Aligned(aBytes.size())); }

    std::vector<U8> aBytes;
};

// Beyond the end it reads zeros, and remembers that.
struct Reader {
    template <class Field>
    Field Get()
    {
        const Field field = ReadRecord<Field>(data, nAt).value_or(Field{});
        // Moves on even when the read failed, since that is how Overran can tell.
        nAt += sizeof field;
        return field;
    }

    template <class... Fields>
    void Read(Fields&... fields)
    {
        ((fields = Get<Fields>()), ...);
    }

    // A text, or nothing and a number.
    std::string GetText(U16* pnOrdinal = nullptr)
    {
        std::string sText;
        U16 nUnit = Get<U16>();
        if (nUnit == ORDINAL_MARK) {
            const U16 nOrdinal = Get<U16>();
            if (pnOrdinal)
                *pnOrdinal = nOrdinal;
            return sText;
        }
        // Data that breaks off ends the text too, because Get then gives zero.
        for (; nUnit != 0; nUnit = Get<U16>())
            sText += static_cast<char>(nUnit);
        return sText;
    }

    void Align() { nAt = Aligned(nAt); }
    // Reading exactly up to the end is no overrun; nAt has to go past it.
    bool Overran() const { return nAt > data.size(); }

    std::span<const U8> data;
    std::size_t nAt = 0;
};

constexpr U32 NO_EXTENDED_STYLE = 0;

void PutItem(Writer& writer, const DialogItem& item)
{
    // The boundary is counted from the start of the dialog, and GetItem skips the same padding.
    writer.Align();
    writer.Put(item.nStyle, NO_EXTENDED_STYLE, item.x, item.y, item.cx, item.cy, item.nId);
    if (item.nAtom != ATOM_None)
        writer.Put(ORDINAL_MARK, item.nAtom);
    else
        writer.PutText(item.sClass);
    writer.PutText(item.sTitle);
    writer.Put(U16{0}); // words of creation data
}

DialogItem GetItem(Reader& reader)
{
    DialogItem item;
    U32 nExtendedStyle = 0;
    // GetText leaves this alone when the class is a text, so ATOM_None must be there beforehand.
    U16 nAtom = ATOM_None;
    reader.Align();
    reader.Read(item.nStyle, nExtendedStyle, item.x, item.y, item.cx, item.cy, item.nId);
    item.sClass = reader.GetText(&nAtom);
    item.nAtom = static_cast<ControlAtom>(nAtom);
    item.sTitle = reader.GetText();
    const U16 nCreationWords = reader.Get<U16>();
    // PutItem writes a count of 0, but other counts are skipped as well: 3 words move nAt by 6
    // bytes.
    reader.nAt += nCreationWords * sizeof(U16);
    return item;
}

} // namespace

std::vector<U8> EncodeResourceFile(std::vector<Resource> aResources)
{
    // Resources with the same type and number keep their order, which matters because the search
    // takes the first that matches.
    std::ranges::stable_sort(aResources, {},
                             [](auto& resource) { return std::pair(resource.nType, resource.nId); });
    Writer writer;
    writer.Put(FILE_MARK, static_cast<U32>(aResources.size()));
    // The contents follow the 8 bytes of mark and count and the directory: with two resources they
    // begin at 8 + 2 * 12 = 32. The sum is always a multiple of four, so the padding written below
    // agrees with these offsets.
    std::size_t nOffset = writer.aBytes.size() + aResources.size() * sizeof(DirectoryEntry);
    for (const Resource& resource : aResources) {
        writer.Put(DirectoryEntry{resource.nType, resource.nId, static_cast<U32>(nOffset),
                                  static_cast<U32>(resource.aData.size())});
        nOffset += Aligned(resource.aData.size());
    }
    for (const Resource& resource : aResources) {
        AppendBytes(writer.aBytes, resource.aData);
        writer.Align();
    }
    return writer.aBytes;
}

std::span<const U8> FindInResourceFile(std::span<const U8> file, U16 nType, U16 nId)
{
    Reader reader = {file};
    // An empty file fails here too, as its mark reads as zero.
    if (reader.Get<U32>() != FILE_MARK)
        return {};
    // Overran ends the loop when the count promises more entries than the file holds.
    for (U32 nLeft = reader.Get<U32>(); nLeft > 0 && !reader.Overran(); --nLeft) {
        const auto entry = reader.Get<DirectoryEntry>();
        // An entry whose contents don't fit in the file is passed over. What is returned is a view
        // into the file, not a copy, so the file's bytes must outlive it.
        if (entry.nType == nType && entry.nId == nId && Fits(file, entry.nOffset, entry.nSize))
            return file.subspan(entry.nOffset, entry.nSize);
    }
    return {};
}

std::vector<U8> EncodeAccelerators(std::span<const ACCEL> aAccelerators)
{
    Writer writer;
    writer.PutAll(aAccelerators);
    return writer.aBytes;
}

std::vector<ACCEL> DecodeAccelerators(std::span<const U8> data)
{
    Reader reader = {data};
    // Bytes left over after the last whole ACCEL are ignored.
    std::vector<ACCEL> aAccelerators(data.size() / sizeof(ACCEL));
    for (ACCEL& accelerator : aAccelerators)
        reader.Read(accelerator);
    return aAccelerators;
}

std::vector<U8> EncodeIcon(const Icon& icon)
{
    Writer writer;
    writer.Put(icon.nWidth, icon.nHeight);
    writer.PutAll(icon.aPixels);
    return writer.aBytes;
}

std::optional<Icon> DecodeIcon(std::span<const U8> data)
{
    Reader reader = {data};
    Icon icon;
    reader.Read(icon.nWidth, icon.nHeight);
    const std::size_t nPixels = std::size_t{icon.nWidth} * icon.nHeight;
    // Checked before the buffer is made, so a false width or height can't ask for a huge one. An
    // icon of 16 by 16 needs 256 * 4 = 1024 bytes after its two dimensions.
    if (nPixels == 0 || !Fits(data, reader.nAt, nPixels * sizeof(U32)))
        return {};
    icon.aPixels.resize(nPixels);
    for (U32& nPixel : icon.aPixels)
        reader.Read(nPixel);
    return icon;
}

std::vector<U8> EncodeDialog(const DialogTemplate& dialog)
{
    Writer writer;
    writer.Put(dialog.nStyle, NO_EXTENDED_STYLE, static_cast<U16>(dialog.aItems.size()));
    writer.Put(dialog.x, dialog.y, dialog.cx, dialog.cy);
    writer.PutText(""); // the menu
    writer.PutText(dialog.sClass);
    writer.PutText(dialog.sTitle);
    // The font is the same for every dialog. DecodeDialog reads past it under the same condition,
    // or every item after it would be misread.
    if (dialog.nStyle & DS_SETFONT) {
        writer.Put(U16{8});
        writer.PutText("ARIAL");
    }
    for (const DialogItem& item : dialog.aItems)
        PutItem(writer, item);
    return writer.aBytes;
}

std::optional<DialogTemplate> DecodeDialog(std::span<const U8> data)
{
    Reader reader = {data};
    DialogTemplate dialog;
    U32 nExtendedStyle = 0;
    U16 nItems = 0;
    reader.Read(dialog.nStyle, nExtendedStyle, nItems, dialog.x, dialog.y, dialog.cx, dialog.cy);
    reader.GetText(); // the menu
    dialog.sClass = reader.GetText();
    dialog.sTitle = reader.GetText();
    if (dialog.nStyle & DS_SETFONT) {
        reader.Get<U16>();
        reader.GetText();
    }
    // The count alone would let a short piece of data yield up to 65535 items made of zeros.
    while (dialog.aItems.size() < nItems && !reader.Overran())
        dialog.aItems.push_back(GetItem(reader));
    return reader.Overran() ? std::nullopt : std::optional(dialog);
}
