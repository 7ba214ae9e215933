// A library is refused, or else all that is found in it can be used; and the game gets by with libraries
// whose items are missing or not what it expects.

#include "core/modes.h"
#include "fuzz/colonies.h"
#include "gfx/tiles.h"
#include "platform/bytes.h"
#include "platform/media/wave.h"
#include "storage/library_index.h"
#include "support/game.h"

#include <filesystem>
#include <fstream>

namespace {

// The number of entries comes straight after the header, and the entries straight after that
// number.
constexpr std::size_t AT_Count = sizeof(LibraryHeader);
constexpr std::size_t AT_Entries = AT_Count + sizeof(U32);

// Checks neither the count nor the length of the file, so it is called on the game's own libraries
// or after cLibraryIndex::Read has accepted the file.
std::vector<LibraryEntry> DirectoryOf(std::span<const U8> aFile)
{
    std::vector<LibraryEntry> aEntries(*ReadRecord<U32>(aFile, AT_Count));
    std::copy_n(aFile.data() + AT_Entries, std::span(aEntries).size_bytes(),
                reinterpret_cast<U8*>(aEntries.data()));
    return aEntries;
}

// Two ids for the one item, which has its length before it as a sound needs, and an image after it.
Bytes SmallLibrary(std::span<const U8> aItem)
{
    constexpr U32 AT_Item = AT_Entries + 2 * sizeof(LibraryEntry) + sizeof(U32);
    const U32 nItemEnd = AT_Item + U32(aItem.size());
    Bytes aFile;
    // The header gets the length of the whole file and the offset at which the image begins.
    AppendBytes(aFile, BytesOf(LibraryHeader{nItemEnd + TILE_BYTES, nItemEnd}));
    // The count of two, then an id and an offset for each entry, then the item's length, which
    // ends exactly at AT_Item. Ids 1 and 2 share that offset.
    AppendBytes(aFile, BytesOf(std::array<U32, 6>{2, 1, AT_Item, 2, AT_Item, U32(aItem.size())}));
    AppendBytes(aFile, aItem);
    aFile.resize(nItemEnd + TILE_BYTES);
    return aFile;
}

Bytes SmallSpriteSet()
{
    Bytes aItem;
    AppendBytes(aItem, BytesOf(SpriteSetRecord{2 | SPRITE_RelativeOffsets, 1, 1}));
    AppendBytes(aItem, BytesOf(std::array<U32, 2>{AT_Count, AT_Entries}));
    return aItem;
}

// A bitmap of five by three pixels at 8 bits, of which the item holds just the headers. Its pixel
// offset points right behind the item, where SmallLibrary puts the image.
Bytes SmallBitmap()
{
    Bytes aItem = {'B', 'M'};
    aItem.resize(BMP_PIXEL_OFFSET_AT);
    AppendBytes(aItem, BytesOf(U32(BMP_INFO_AT + sizeof(BITMAPINFO))));
    AppendBytes(aItem, BytesOf(BITMAPINFO{{sizeof(BITMAPINFOHEADER), 5, 3, 1, 8, BI_RGB}}));
    return aItem;
}

// An empty item passes wherever it points, since an item that is not found has no place in the
// file.
void ExpectInside(std::span<const U8> aFile, const U8* pItem, std::size_t nSize)
{
    EXPECT_TRUE(nSize == 0 || Fits(aFile, pItem - aFile.data(), nSize));
}

// Asks for the id as a sprite set, as a bitmap and as a sound, whatever kind the index was read
// as. What comes back must lie within the file and bear being used.
void UseItem(const cLibraryIndex& library, U32 nId)
{
    if (const SpriteSet* pSet = library.Sprite(nId)) {
        // The first frame, one before it and the last. Even for -1 the image has to lie within the
        // file.
        for (const int nIndex : {0, -1, pSet->nFrames - 1})
            ExpectInside(library.File(), pSet->Image(nIndex, nIndex, nIndex), TILE_BYTES);
    }

    const auto aBitmap = library.Bitmap(nId);
    ExpectInside(library.File(), aBitmap.data(), aBitmap.size());
    // Both records are read without a check here, so a bitmap that is not empty has to come with
    // its headers whole.
    if (!aBitmap.empty() && nId != BITMAP_ShadeTable) {
        DeleteObject(CreateDIBitmap(*ReadRecord<BITMAPINFO>(aBitmap, BMP_INFO_AT),
                                    aBitmap.subspan(*ReadRecord<U32>(aBitmap, BMP_PIXEL_OFFSET_AT))));
    }

    const auto aSound = library.Sound(nId);
    ExpectInside(library.File(), aSound.data(), aSound.size());
    std::array<S32, 64> anSum{};
    if (const auto wave = ReadWave(aSound))
        MakeWaveVoice(*wave)->AddTo(anSum);
}

void OpenAsEveryKind(std::span<const U8> aFile)
{
    for (const LibraryKind nKind : {LIBRARY_Tiles, LIBRARY_Sprites, LIBRARY_Bitmaps, LIBRARY_Sounds}) {
        // The directory is read only once the index has accepted the file, because DirectoryOf
        // relies on its count.
        if (const auto library = cLibraryIndex::Read(nKind, aFile)) {
            for (const LibraryEntry& entry : DirectoryOf(aFile))
                UseItem(*library, entry.nId);
        }
    }
}

// The whole program, run anew on copies of its own libraries. An input is a list of these.
struct MixUp {
    // WriteDirectories takes all three numbers modulo what there is, so any six bytes make a
    // usable mix-up. An nOther of 4 gives the entry the item of entry 2, and 5 loses the entry.
    U16 nLibrary;
    U16 nEntry;
    U16 nOther; // whose item the entry gets; if odd, the entry is lost
};

// The game checks these two, and says in a box that it cannot do without.
constexpr U32 PICTURE_NotePaper = 3047;
constexpr U32 anIndispensable[] = {SPRITE_Tunnels, PICTURE_NotePaper};

// SetUp prepares just the folder and the saved game, and TearDown does nothing, because Play calls
// the base class's pair itself for each input whose libraries are accepted.
class cLibraryFuzz : public cProgramTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenLibraries());
        // Saved with the libraries still intact, so that whatever goes wrong later comes from the
        // mix-ups and not from the game that is loaded.
        WriteHostFile(TempPath("colony.dms"), SaveFullColony({400})[0]);
        CloseLibraries();

        for (const char* szName : {"Library2.DM", "Library3.DM", "Library4.DM"}) {
            const std::string sFile = ReadHostFile(std::string(DELVMOOR_DATA_DIR "/") + szName);
            WriteHostFile(TempPath("game/") + szName, sFile);
            // Keeps the directory in memory as it was built, as the start for each input.
            aCopies.push_back({TempPath("game/") + szName, DirectoryOf(Bytes(sFile.begin(), sFile.end()))});
        }
        std::filesystem::copy(DELVMOOR_DATA_DIR "/Library1.DM", TempPath("game"));
        for (const auto& entry : std::filesystem::directory_iterator(DELVMOOR_DATA_DIR)) {
            // The libraries copied above are skipped. If those that WriteDirectories changes were
            // links, it would write through them into the data folder.
            if (!exists(TempPath("game") / entry.path().filename()))
                create_symlink(entry.path(), TempPath("game") / entry.path().filename());
        }
        SetProgramFolder(TempPath("game"));
        sCommandLine = "";
    }
    void TearDown() override {}

    void Play(std::span<const U8> aInput)
    {
        WriteDirectories(aInput);
        // A trial opening. To be refused is a good end for an input, and the program is not
        // started then.
        const bool bAccepted = OpenLibraries();
        CloseLibraries();
        if (!bAccepted)
            return;
        cProgramTest::SetUp();
        // The answer must be in place before the command that opens the dialog.
        AnswerNextFileDialog(TempPath("colony.dms"));
        PostMessageA(pMenuWindow->hWnd, WM_COMMAND, MENU_Load); // without its picture a button has no size
        ASSERT_TRUE(AdvanceUntil([] { return bInGameLoop; }, 20000));
        InspectObjects(ChoicesFor(aInput), 8);
        cProgramTest::TearDown();
    }

private:
    struct Copy {
        std::string sPath;
        std::vector<LibraryEntry> aDirectory; // as it was built
    };

    void WriteDirectories(std::span<const U8> aInput) const
    {
        // Starts from the untouched directories, so nothing is left over from the input before. An
        // incomplete mix-up at the end of the input is ignored.
        std::vector<Copy> aChanged = aCopies;
        for (std::size_t nAt = 0; const auto mixUp = ReadRecord<MixUp>(aInput, nAt); nAt += sizeof(MixUp)) {
            auto& aEntries = aChanged[mixUp->nLibrary % aChanged.size()].aDirectory;
            LibraryEntry& entry = aEntries[mixUp->nEntry % aEntries.size()];
            if (std::ranges::count(anIndispensable, entry.nId) > 0)
                continue;
            // A lost entry keeps its place under an id of all ones, so the count and all offsets
            // in the file still hold. Otherwise the offset comes from the directory as changed so
            // far, and mix-ups can build on one another.
            if (mixUp->nOther % 2)
                entry.nId = ~0U;
            else
                entry.nOffset = aEntries[mixUp->nOther / 2 % aEntries.size()].nOffset;
        }
        for (const Copy& copy : aChanged) {
            // Opened for reading as well as writing, since opening for writing alone would empty
            // the file. Just the directory is overwritten, and in all the copies, which also
            // undoes the input before.
            std::fstream(copy.sPath, std::ios::in | std::ios::out | std::ios::binary)
                .seekp(AT_Entries)
                .write(reinterpret_cast<const char*>(copy.aDirectory.data()),
                       std::span(copy.aDirectory).size_bytes());
        }
    }

    std::vector<Copy> aCopies;
};

// A run takes long, so each tries many at once.
void AddMixUps(Bytes& aInput, cDice& dice)
{
    // Keeps a random number of whole mix-ups from the front, then adds up to 59 new ones: 18 bytes
    // keep none to three. The length stays a multiple of the record's size.
    aInput.resize(dice.Below(aInput.size() / sizeof(MixUp) + 1) * sizeof(MixUp));
    for (std::size_t nBytes = dice.Below(60) * sizeof(MixUp); nBytes > 0; --nBytes)
        aInput.push_back(U8(dice.Below(256)));
}

} // namespace

TEST(FileFuzz, Libraries)
{
    const std::vector aSeeds = {SmallLibrary(SmallSpriteSet()), SmallLibrary(SmallBitmap()),
                                SmallLibrary(EncodeWave(WaveOf(std::vector<S16>(20, 1000))))};
    // Were these seeds refused, the mutations would hardly get beyond the first checks.
    ASSERT_TRUE(cLibraryIndex::Read(LIBRARY_Sprites, aSeeds[0]) &&
                cLibraryIndex::Read(LIBRARY_Bitmaps, aSeeds[1]));
    Fuzz({.aSeeds = aSeeds, .Try = OpenAsEveryKind, .nFixedMutations = 5000});
}

TEST_F(cLibraryFuzz, LibrariesInPlay)
{
    // The seed is a single mix-up of zeros, which gives the first entry its own offset. So the
    // first run plays with the libraries unchanged.
    Fuzz({{Bytes(sizeof(MixUp))}, [this](auto aInput) { Play(aInput); }, AddMixUps, 4});
}
