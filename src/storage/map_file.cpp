/*
 * Holds the main map and a temple level in memory and publishes the current one through the global
 * pointers and sizes. A file or byte span goes through CheckedImage, which copies and tests it,
 * then through an Install function, which releases the old image and makes the new one current.
 * The libraries must be open first, since tile offsets and the main map's stamp are checked
 * against Library1.
 */
#include "storage/map_file.h"

#include "core/application.h"
#include "core/memory.h"
#include "core/splash.h"
#include "platform/bytes.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/latin1.h"
#include "storage/blocks.h"
#include "storage/data_disc.h"
#include "storage/hooks.h"
#include "storage/library.h"

#include <algorithm>

U8* pMapCells = nullptr;
const TileType* pTileTypes = nullptr;
int nTileTypes = 0;
int nMapWidth = 0;
int nMapHeight = 0;
int nMapXMask = 0;
int nMapYMask = 0;
bool bMapChanged = false;
std::unique_ptr<LayerTable> pLayerTable;

namespace {

// A file in memory, or none.
struct MapImage {
    cBuffer<U8> pBytes;
    MapFileHeader header;

    explicit operator bool() const { return pBytes != nullptr; }
    std::span<const U8> Bytes() const { return {pBytes.get(), std::size_t(header.nFileSize)}; }
    U8* Cells() const { return pBytes.get() + sizeof(MapFileHeader); }

    std::span<const TileType> TileTypes() const
    {
        const std::size_t nOffset = MapTileTypesOffset(header.nWidth);
        // With width 256 the table starts at 128 + 64 * 4096 + 8 = 262280; a stream at 262520
        // leaves 240 bytes, or 20 types of 12 bytes.
        return {reinterpret_cast<const TileType*>(pBytes.get() + nOffset),
                (header.nStreamOffset - nOffset) / sizeof(TileType)};
    }
};

MapImage mainMap;
MapImage templeLevel;
const MapImage* pCurrent = nullptr;

// The globals point into the image, so it must be one of the two held here, not a temporary. An
// empty one needs a zeroed header too, as the sizes are read from it either way.
void MakeCurrent(const MapImage& image)
{
    pCurrent = image ? &image : nullptr;
    pMapCells = image ? image.Cells() : nullptr;
    pTileTypes = image ? image.TileTypes().data() : nullptr;
    nTileTypes = image ? int(image.TileTypes().size()) : 0;
    nMapWidth = image.header.nWidth;
    nMapHeight = image.header.nHeight;
    // Width and height are powers of two, so the masks can wrap a coordinate: 256 gives 255.
    // Without a map they are 0 instead of -1.
    nMapXMask = std::max(nMapWidth - 1, 0);
    nMapYMask = std::max(nMapHeight - 1, 0);
    bMapChanged = true;
}

bool IsSoundHeader(const MapFileHeader& header, std::size_t nFileSize)
{
    const bool bWidth = std::has_single_bit(header.nWidth) && header.nWidth >= MAP_GROUP_COLUMNS &&
                        header.nWidth <= MAP_MAX_WIDTH;
    // The lower bound on nStreamOffset keeps TileTypes from subtracting below zero.
    return bWidth && header.nHeight == MAP_HEIGHT && header.nFileSize == S64(nFileSize) &&
           header.nStreamOffset >= S64(MapTileTypesOffset(header.nWidth)) &&
           header.nStreamOffset < header.nFileSize;
}

bool IsSoundTileType(const TileType& type)
{
    return std::ranges::all_of(std::array{type.nRock, type.nForeground, type.nOpen}, [](S32 nOffset) {
        return nOffset == TILE_IMAGE_Empty || nOffset == TILE_IMAGE_Solid || IsLibrary1Image(nOffset);
    });
}

int HighestTileType(const MapImage& image)
{
    U16 nHighest = 0;
    for (int x = 0; x < image.header.nWidth; x += MAP_GROUP_COLUMNS) {
        // A group's tile types lie together: 4 columns by 128 rows of 16 bits make 1024 bytes.
        std::array<U16, MAP_GROUP_COLUMNS * MAP_HEIGHT> anTypes;
        std::memcpy(anTypes.data(), image.Cells() + MapCellOffset(x, 0, MAP_PLANE_TileType), sizeof anTypes);
        nHighest = std::max(nHighest, std::ranges::max(anTypes));
    }
    return nHighest;
}

// The image of a file that agrees with itself and with Library1; else none. Fill copies the file's bytes.
template <class Filler>
MapImage CheckedImage(std::optional<MapFileHeader> header, std::size_t nFileSize, Filler Fill)
{
    if (!header || !IsSoundHeader(*header, nFileSize))
        return {};
    MapImage image{AllocBuffer<U8>(nFileSize), *header};
    // The order matters: nothing may read the bytes before Fill has succeeded. With 20 tile types
    // the cells may use 0 to 19, and an empty table always fails.
    const bool bSound = image && Fill(image.pBytes.get()) &&
                        std::ranges::all_of(image.TileTypes(), IsSoundTileType) &&
                        HighestTileType(image) < std::ssize(image.TileTypes()) &&
                        ioIsWholeStream(image.Bytes().subspan(header->nStreamOffset));
    return bSound ? std::move(image) : MapImage();
}

MapImage CopyImage(std::span<const U8> aFile)
{
    return CheckedImage(ReadRecord<MapFileHeader>(aFile, 0), aFile.size(), [aFile](U8* pBytes) {
        std::ranges::copy(aFile, pBytes);
        return true;
    });
}

MapImage ReadImage(HANDLE hFile)
{
    MapFileHeader header;
    if (ReadFile(hFile, &header, sizeof header) != sizeof header)
        return {};
    const std::size_t nFileSize = GetFileSize(hFile);
    return CheckedImage(header, nFileSize, [=](U8* pBytes) {
        // Going back to the start puts the header into the buffer too, where the offsets of grid,
        // table and stream count on it.
        return SetFilePointer(hFile, 0) && ReadFile(hFile, pBytes, nFileSize) == nFileSize;
    });
}

bool InstallMainMap(MapImage image)
{
    // Refused before anything is released, so the old map stays. A stamp of 0 fits any Library1.
    if (!image || (image.header.nStamp != 0 && image.header.nStamp != Library1Stamp()))
        return false;
    UnmapMapFile();
    mainMap = std::move(image);
    MakeCurrent(mainMap);
    return true;
}

bool InstallTempleLevel(MapImage image)
{
    if (!image)
        return false;
    UnmapJrLevelFile();
    templeLevel = std::move(image);
    MakeCurrent(templeLevel);
    return true;
}

bool ReadAndInstall(const std::string& sName, bool (*Install)(MapImage))
{
    const HANDLE hFile = OpenDataFile(sName);
    if (!hFile)
        return false;
    MapImage image = ReadImage(hFile);
    CloseHandle(hFile);
    if (Install(std::move(image)))
        return true;

    HideSplash();
    MessageBoxA(hMainWnd,
                "Es wurde ein Versionskonflikt festgestellt.\r"
                "Bitte überprüfen Sie ihre Dateien oder instalieren Sie Delvmoor neu."_l1,
                "DELVMOOR - Versions Kontrolle", MB_OK | MB_ICONERROR);
    return false;
}

} // namespace

bool ReadMapFile(const std::string& sName)
{
    return ReadAndInstall(sName, InstallMainMap);
}

bool ReadJrLevelFile(const std::string& sName)
{
    return ReadAndInstall(sName, InstallTempleLevel);
}

bool AdoptMapImage(std::span<const U8> aFile)
{
    // The copy is complete before the old map goes, so aFile may even be CurrentMapImage().
    return InstallMainMap(CopyImage(aFile));
}

bool AdoptJrLevelImage(std::span<const U8> aFile)
{
    return InstallTempleLevel(CopyImage(aFile));
}

void UnmapJrLevelFile()
{
    // Comes first, while the pointers that the windows hold are still valid.
    AllMapUnload();
    templeLevel = {};
    MakeCurrent(mainMap);
}

void UnmapMapFile()
{
    AllMapUnload();
    pLayerTable.reset();
    mainMap = {};
    // Leaves no map current, even if a temple level is still held.
    MakeCurrent(mainMap);
}

void mapCleanup()
{
    UnmapJrLevelFile();
    UnmapMapFile();
}

bool HasMainMap()
{
    return bool(mainMap);
}

MapFileHeader CurrentMapHeader()
{
    return pCurrent ? pCurrent->header : MapFileHeader();
}

std::span<const U8> CurrentMapImage()
{
    // Changes made to the grid through pMapCells show up here; the span is good only until the
    // image is released.
    return pCurrent ? pCurrent->Bytes() : std::span<const U8>();
}
