/*
 * Damages map files and libraries in one place at a time and checks that the loaders refuse them,
 * and that the disc search picks the right drive. The bytes are made in memory or read from the
 * game's data, changed with Poke, and handed to the reader directly or through a temporary file.
 * Refused maps show a message box, so its answer is queued before the load. The loaded map and the
 * disc's state are global, and the tests read them to see what a call left behind.
 */
#include "platform/bytes.h"
#include "storage/data_disc.h"
#include "storage/library_index.h"
#include "storage/map_file.h"
#include "support/machine.h"

#include <gmock/gmock.h>

using Bytes = std::vector<U8>;

namespace {

Bytes DataFile(const std::string& sName)
{
    const std::string sBytes = ReadHostFile(DELVMOOR_DATA_DIR "/" + sName);
    return {sBytes.begin(), sBytes.end()};
}

template <class T>
void Poke(Bytes& aFile, std::size_t nAt, T value)
{
    // at() throws if the position lies beyond the file. The copy works at odd positions too, where
    // a cast pointer would not be aligned.
    std::memcpy(&aFile.at(nAt), &value, sizeof value);
}

Bytes SmallMap(int nWidth)
{
    // The smallest valid map: empty cells, one default tile type and a stream that holds nothing
    // but its end mark.
    return ComposeMapFile({}, Bytes(MapGridBytes(nWidth)), std::array{TileType()}, BytesOf(BLOCK_None));
}

struct Damage {
    const char* szWhat;
    std::function<void(Bytes&)> Apply;
};

} // namespace

TEST(MapFile, ADamagedFileIsRefusedAndTheCurrentMapStays)
{
    ASSERT_TRUE(OpenLibraries());
    ASSERT_TRUE(AdoptMapImage(SmallMap(16)));
    // The address of the cells stands for the current map. If it is unchanged after a refusal, the
    // map was not replaced.
    const U8* pCells = pMapCells;

    // Taken for width 8, the width of the files that are damaged, and not for the loaded map's 16.
    const std::size_t nTypes = MapTileTypesOffset(8);
    const Damage aDamages[] = {
        {"empty", [](Bytes& aFile) { aFile.clear(); }},
        {"cut short", [](Bytes& aFile) { aFile.pop_back(); }},
        {"another version", [](Bytes& aFile) { Poke(aFile, 44, Library1Stamp() + 1); }},
        {"width no power of two", [](Bytes& aFile) { Poke<U16>(aFile, 24, 6); }},
        {"width beyond the file", [](Bytes& aFile) { Poke<U16>(aFile, 24, 2048); }},
        {"width 0", [](Bytes& aFile) { Poke<U16>(aFile, 24, 0); }},
        {"height", [](Bytes& aFile) { Poke<U16>(aFile, 26, 64); }},
        {"stream inside the grid", [](Bytes& aFile) { Poke<S32>(aFile, 4, 200); }},
        {"stream past the end", [](Bytes& aFile) { Poke<S32>(aFile, 4, 1 << 30); }},
        {"no end mark", [](Bytes& aFile) { aFile.back() = 1; }},
        {"tile type", [](Bytes& aFile) { aFile[128 + MapCellOffset(7, 127, MAP_PLANE_TileType)] = 1; }},
        {"image past Library1", [=](Bytes& aFile) { Poke<S32>(aFile, nTypes, 1 << 30); }},
        {"negative image", [=](Bytes& aFile) { Poke<S32>(aFile, nTypes + 8, -2); }},
    };
    for (const Damage& damage : aDamages) {
        // A new copy for each case, so that the damages do not add up.
        Bytes aFile = SmallMap(8);
        damage.Apply(aFile);
        WriteHostFile(TempPath("bad.dms"), aFile);
        AnswerNextBox(IDOK);
        EXPECT_FALSE(ReadMapFile(TempPath("bad.dms"))) << damage.szWhat;
        EXPECT_EQ(ShownBoxes().back().sCaption, "DELVMOOR - Versions Kontrolle");
        EXPECT_EQ(pMapCells, pCells) << damage.szWhat;
    }

    // The same file without damage must load, which shows that the refusals came from the damage
    // alone.
    WriteHostFile(TempPath("good.dms"), SmallMap(8));
    EXPECT_TRUE(ReadMapFile(TempPath("good.dms")));
    EXPECT_EQ(nMapWidth, 8);
}

TEST(MapFile, TheMainMapComesBackAfterATempleLevel)
{
    ASSERT_TRUE(AdoptMapImage(SmallMap(16)));
    pMapCells[5] = 77;
    ASSERT_TRUE(AdoptJrLevelImage(SmallMap(8)));
    // The mask is the width less one, 7 for the level and 15 for the main map, which is why a
    // width must be a power of two.
    EXPECT_EQ(nMapXMask, 7);
    UnmapJrLevelFile();
    EXPECT_EQ(nMapXMask, 15);
    // The changed cell shows that the main map itself was kept, and not made anew from its file.
    EXPECT_EQ(pMapCells[5], 77);
}

TEST(Library, DamageIsFoundWhenItIsOpened)
{
    constexpr std::size_t AT_Count = 128, AT_FirstOffset = 136;
    // Reads where the first record begins, so the cases can damage the record itself and not just
    // the index.
    const auto First = [](const Bytes& aFile) { return *ReadRecord<U32>(aFile, AT_FirstOffset); };
    // Looks the bitmap up through the intact index, so it must run before the file is changed.
    const auto Picture = [](const Bytes& aFile) {
        return cLibraryIndex::Read(LIBRARY_Bitmaps, aFile)->Offset(30003);
    };
    const std::pair<LibraryKind, Damage> aCases[] = {
        {LIBRARY_Tiles, {"cut short", [](Bytes& aFile) { aFile.pop_back(); }}},
        {LIBRARY_Tiles, {"count", [](Bytes& aFile) { Poke<U32>(aFile, AT_Count, 0xFFFFFFFF); }}},
        {LIBRARY_Tiles, {"offset", [](Bytes& aFile) { Poke<U32>(aFile, AT_FirstOffset, aFile.size()); }}},
        {LIBRARY_Sprites, {"records' length", [](Bytes& aFile) { Poke<U32>(aFile, 4, aFile.size() + 1); }}},
        {LIBRARY_Sprites, {"no frames", [&](Bytes& aFile) { Poke<U16>(aFile, First(aFile), 0x8000); }}},
        {LIBRARY_Sprites, {"too many", [&](Bytes& aFile) { Poke<U32>(aFile, First(aFile), 0xFFFFFFFF); }}},
        {LIBRARY_Sprites,
         {"image", [&](Bytes& aFile) { Poke<U32>(aFile, First(aFile) + 4, aFile.size() - 9); }}},
        {LIBRARY_Bitmaps,
         {"pixels", [&](Bytes& aFile) { Poke<U32>(aFile, Picture(aFile) + 10, aFile.size()); }}},
        {LIBRARY_Bitmaps,
         {"height", [&](Bytes& aFile) { Poke<S32>(aFile, Picture(aFile) + 22, 0x7FFFFFFF); }}},
    };
    for (const auto& [nKind, damage] : aCases) {
        Bytes aFile = DataFile("Library" + std::to_string(nKind) + ".DM");
        // The untouched file has to be accepted first. Without that, a refusal below could have
        // another cause.
        ASSERT_TRUE(cLibraryIndex::Read(nKind, aFile));
        damage.Apply(aFile);
        EXPECT_FALSE(cLibraryIndex::Read(nKind, aFile)) << damage.szWhat;
    }
}

TEST(Library, ASoundLongerThanItsLibraryIsAbsent)
{
    Bytes aFile(sizeof(LibraryHeader));
    // Behind the 128 bytes of header lie the count at 128, the sound's number 7 at 132, its
    // position 144 at 136, the length at 140 and the data at 144. The file is 148 bytes long.
    for (const U32 nWord : {1U, 7U, 144U, 4U, 0x46464952U}) // one entry, a length, four bytes
        AppendBytes(aFile, BytesOf(nWord));
    Poke<U32>(aFile, 0, aFile.size());
    EXPECT_EQ(cLibraryIndex::Read(LIBRARY_Sounds, aFile)->Sound(7).size(), 4U);
    // Five bytes from 144 would end at 149, one past the file. The library still opens, but this
    // sound comes back empty.
    Poke<U32>(aFile, 140, 5);
    EXPECT_TRUE(cLibraryIndex::Read(LIBRARY_Sounds, aFile)->Sound(7).empty());
}

TEST(DataDisc, TheLabelWinsElseTheFirstDriveAndThePlayerMayGiveUp)
{
    // Only the first disc has the German folder, and each disc has a file that the other lacks, so
    // a successful open tells which drive was chosen.
    WriteHostFile(TempPath("one/delvmoor/deutsch/a.dm"), "a");
    WriteHostFile(TempPath("two/delvmoor/b.dm"), "b");
    const auto Offer = [](const char* szSecondLabel) {
        OfferDiscs(
            {{TempPath("one/"), DRIVE_CDROM, "OTHER"}, {TempPath("two/"), DRIVE_CDROM, szSecondLabel}});
        FindDataDisc();
    };

    // The label matches on the second drive, which must win over the first. The file is found
    // although its name is written in small letters.
    Offer("xvd4826");
    EXPECT_TRUE(bDiscFound);
    EXPECT_TRUE(OpenDataFile("B.DM"));

    Offer("NOT IT");
    // No label matches, so the disc is not yet taken as found. The first drive is used all the
    // same, and opening a file there settles it.
    EXPECT_FALSE(bDiscFound);
    EXPECT_TRUE(OpenDataFile("A.DM"));
    EXPECT_TRUE(bDiscFound) << "the German folder proves the disc";

    // B.DM is not on the first drive, so the player is asked. OK leads to another try and a second
    // box, and Cancel there ends the search.
    AnswerNextBox(IDOK);
    AnswerNextBox(IDCANCEL);
    EXPECT_FALSE(OpenDataFile("B.DM"));
    EXPECT_TRUE(bDiscPromptCancelled);
}
