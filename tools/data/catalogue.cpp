/*
 * Reads the catalogue sources into a flat list with one item for each id. ReadRow takes the
 * columns of a row from left to right, and AddEach copies the finished item for each id the row
 * names. Bad rows are reported through Fail. ReadCatalogues picks out a kind only after everything
 * is read, so an id taken twice is noticed whichever kind was asked for.
 */
#include "data/catalogue.h"

#include "storage/library_format.h"

#include <set>

namespace {

const std::map<std::string, ItemKind> kinds = {
    {"tile", ITEM_Tile}, {"sprite", ITEM_Sprite}, {"picture", ITEM_Picture}};

const std::map<std::string, ItemForm> forms = {
    {"fit", FORM_Fit},         {"outline", FORM_Outline}, {"mirror", FORM_Mirror},
    {"pressed", FORM_Pressed}, {"dither", FORM_Dither},   {"menu", FORM_Menu},
    {"masked", FORM_Masked},   {"cursor", FORM_Cursor},   {"pure", FORM_Pure},
};

// The unit turns sides into pixels: sprites are measured in tiles and pictures in pixels, so "2x3"
// means 2 by 3 tiles or 2 by 3 pixels.
SIZE ParseSize(const std::string& sSize, int nUnit)
{
    const Words aSides = SplitAt(sSize, 'x');
    if (aSides.size() != 2 || ToInteger(aSides[0]) < 1 || ToInteger(aSides[1]) < 1)
        Fail("\"" + sSize + "\" is not a size");
    return {ToInteger(aSides[0]) * nUnit, ToInteger(aSides[1]) * nUnit};
}

void AddOptions(Item& item, std::span<const std::string> aOptions)
{
    for (const std::string& sOption : aOptions) {
        if (sOption.find('=') != sOption.npos)
            item.aSettings.push_back(sOption);
        else if (forms.contains(sOption))
            item.nForms |= forms.at(sOption);
        else
            Fail("unknown form \"" + sOption + "\"");
    }
}

class cCatalogueReader {
public:
    std::vector<Item> ReadAll()
    {
        for (const std::string& sSource : FindSources(".catalogue")) {
            sCatalogue = sSource;
            // A "with" line holds only to the end of its own source.
            aShared.clear();
            ReadTable(sSource, [&](const Words& aRow) { ReadRow(aRow); });
        }
        return aItems;
    }

private:
    void ReadRow(const Words& aRow)
    {
        if (aRow[0] == "with") {
            // Replaces the earlier options rather than adding to them; "with" alone clears them.
            aShared.assign(aRow.begin() + 1, aRow.end());
            return;
        }
        if (!kinds.contains(aRow[0]))
            Fail("a line begins with tile, sprite, picture or with");
        Item item{.nKind = kinds.at(aRow[0]), .size = {TILE_SIZE, TILE_SIZE}, .sCatalogue = sCatalogue};
        std::size_t nColumn = 1;
        const auto Next = [&]() -> const std::string& {
            if (nColumn == aRow.size())
                Fail("the line is too short");
            return aRow[nColumn++];
        };
        const std::vector<U32> aIds = ParseIds(Next());
        if (item.nKind != ITEM_Tile)
            item.size = ParseSize(Next(), item.nKind == ITEM_Sprite ? TILE_SIZE : 1);
        if (item.nKind == ITEM_Sprite)
            item.nFrames = ToInteger(Next());
        item.sDrawing = Next();
        // Shared options go first, so the row's own settings follow them. Forms are only ever
        // added: a row cannot drop one that is shared.
        AddOptions(item, aShared);
        AddOptions(item, std::span(aRow).subspan(nColumn));
        AddEach(item, aIds);
    }

    void AddEach(const Item& model, const std::vector<U32>& aIds)
    {
        for (std::size_t n = 0; n < aIds.size(); ++n) {
            // Ids are unique within a kind, across all sources; a tile and a sprite may share one.
            if (!taken.emplace(model.nKind, aIds[n]).second)
                Fail("the id " + std::to_string(aIds[n]) + " is taken");
            Item& item = aItems.emplace_back(model);
            item.nId = aIds[n];
            // The place in the row's id list goes in front of the other settings: for "10-30/10"
            // the item 30 gets n=2.
            item.aSettings.insert(item.aSettings.begin(), "n=" + std::to_string(n));
        }
    }

    std::vector<Item> aItems;
    std::set<std::pair<ItemKind, U32>> taken;
    std::string sCatalogue;
    Words aShared; // the options of the last "with" line
};

} // namespace

std::vector<Item> ReadCatalogues(std::optional<ItemKind> nKind)
{
    std::vector<Item> aItems = cCatalogueReader().ReadAll();
    std::erase_if(aItems, [&](const Item& item) { return nKind && item.nKind != nKind; });
    return aItems;
}

std::vector<U32> ParseIds(std::string_view sList)
{
    std::vector<U32> aIds;
    for (const std::string& sRun : SplitAt(sList, ',')) {
        const Words aStride = SplitAt(sRun, '/'); // "10-30/10" is 10, 20 and 30
        const Words aEnds = SplitAt(aStride[0], '-');
        // A stride below 1 would keep the loop from ending, so it counts as 1. A single id is its
        // own first and last, and a range that runs backwards gives nothing.
        const int nStride = aStride.size() > 1 ? std::max(ToInteger(aStride[1]), 1) : 1;
        for (int nId = ToInteger(aEnds.front()); nId <= ToInteger(aEnds.back()); nId += nStride)
            aIds.push_back(nId);
    }
    return aIds;
}
