/*
 * Plans each colony from one row of a table: the seams between layers of ground, the hollows, and
 * the places of temples, starts and monsters. The planner lays the seams first, because temples
 * must keep off them, then the starts, from which temples and monsters keep their distance, and
 * last the caverns, which go wherever room is left. One die serves all the steps, so adding or
 * moving a roll changes whatever is rolled after it. The finished plan answers questions about
 * single cells from its raster, seams and entrances.
 */
#include "data/colony_plan.h"

#include "data/noise.h"
#include "storage/map_format.h"

#include <algorithm>

namespace {

constexpr int TEMPLES = 62;
constexpr int MIDDLE = COLONY_WIDTH / 2;
constexpr SIZE START_HOUSE = {4, 3};
constexpr int START_DOOR = 1;
constexpr int MARGIN = 2; // rock between hollows: light must not leak from one into the next
constexpr int MAX_TRIES = 100000;

// A row of maps/colonies.table, which explains the columns.
struct Recipe {
    // Filled by position from column 1 on, so the order here must match the table.
    int nSeed, nFirstSeam, nSecondSeam, nStartWidth, nFirstTemple, nReach, nDepth, nCaverns, nMonsters,
        nPeace;
};

// A flat floor, and the height of each column above it.
struct Hollow {
    // The leftmost cell of the floor itself. Heights count upwards from it, towards smaller y, and
    // a height of 1 is the floor cell alone.
    POINT ptLeft;
    std::vector<int> aHeights;

    int Width() const { return int(aHeights.size()); }
    POINT Middle() const { return {ptLeft.x + Width() / 2, ptLeft.y}; }
};

// As the game measures when it looks for the nearest temple.
int Distance(POINT a, POINT b)
{
    // Height counts double: 3 across and 4 down make 11.
    return std::abs(a.x - b.x) + 2 * std::abs(a.y - b.y);
}

int DistanceToNearest(POINT pt, const std::vector<POINT>& aOthers)
{
    // Also the answer when there are no others, and the most that is ever returned.
    int nNearest = COLONY_WIDTH;
    for (const POINT ptOther : aOthers)
        nNearest = std::min(nNearest, Distance(pt, ptOther));
    return nNearest;
}

struct CellLayer {
    int nLayer;
    int nSeamCorners;
};

CellLayer LayerOf(const ColonyPlan& plan, int x, int y)
{
    // Counts the seams above a corner, from 0 to 2. Corners 0 and 1 are the upper left and right,
    // 2 and 3 the lower ones.
    const auto AtCorner = [&](int n) {
        const auto& aRows = plan.aSeamRows[x + n % 2];
        return (y + n / 2 > aRows[0]) + (y + n / 2 > aRows[1]);
    };
    // The upper corners suffice, since a lower corner has at least as many seams above it. With
    // seams at rows 10 and 20 on both sides, the cell in row 10 has layer 0 and corners 2 and 3
    // beyond the seam, hence the code 4 + 8 = 12.
    CellLayer cell{std::min(AtCorner(0), AtCorner(1)), 0};
    for (int n = 0; n < 4; ++n)
        cell.nSeamCorners |= (AtCorner(n) > cell.nLayer) << n;
    return cell;
}

class cPlanner {
public:
    explicit cPlanner(const Recipe& newRecipe) : recipe(newRecipe), die(newRecipe.nSeed) {}

    // Good for one plan, since neither the doors nor the die are set back.
    ColonyPlan Plan(const std::string& sFile)
    {
        plan = {sFile, Raster<U8>(COLONY_WIDTH, MAP_HEIGHT)};
        LaySeams();
        // Keeps the two pairs apart: with starts 10 wide and 5 away from their temple, the temples
        // lie 21 to either side of the middle, and 13 columns of rock remain between the pairs.
        const int nPairWidth = 2 * (recipe.nStartWidth + recipe.nFirstTemple);
        AddStartPair({MIDDLE - nPairWidth / 2 - 6, die.Roll(12, 15)});
        AddStartPair({MIDDLE + nPairWidth / 2 + 6, die.Roll(16, 19)});
        AddTemples();
        AddCaverns();
        return plan;
    }

private:
    void LaySeams()
    {
        // Runs one past the last cell, because seams are kept at the corners and a cell needs
        // those on both sides.
        for (int x = 0; x <= COLONY_WIDTH; ++x) {
            const auto Row = [&](int nMean, int nSeed) {
                const float u = float(x) / COLONY_WIDTH;
                return nMean +
                       int(std::lround(4 * Noise(u, 0, 14, 1, nSeed) + 1.5f * Noise(u, 0, 60, 1, nSeed)));
            };
            plan.aSeamRows.push_back(
                {Row(recipe.nFirstSeam, recipe.nSeed), Row(recipe.nSecondSeam, recipe.nSeed + 1)});
        }
    }

    // The roof rises from a passage at either end, and wanders between nLow and nHigh.
    Hollow Vault(POINT ptLeft, int nWidth, int nLow, int nHigh)
    {
        Hollow hollow{ptLeft};
        int nRoof = die.Roll(nLow, nHigh);
        for (int n = 0; n < nWidth; ++n) {
            if (n % 3 == 0)
                nRoof = std::clamp(nRoof + die.Roll(-1, 1), nLow, nHigh);
            // The distance to the nearer end limits the height: 7 columns under a steady roof of 3
            // become 1, 2, 3, 3, 3, 2, 1.
            hollow.aHeights.push_back(std::clamp(std::min(n, nWidth - 1 - n) + 1, 1, nRoof));
        }
        return hollow;
    }

    bool HasRoomFor(const Hollow& hollow) const
    {
        // Tests the whole rectangle around the hollow and its margin, not just its outline. The
        // border is asked first, which keeps the look into the raster within the map for places
        // rolled too near the edge or beyond it.
        const int nTop = hollow.ptLeft.y - std::ranges::max(hollow.aHeights) + 1;
        for (int y = nTop - MARGIN; y <= hollow.ptLeft.y + MARGIN; ++y)
            for (int x = hollow.ptLeft.x - MARGIN; x < hollow.ptLeft.x + hollow.Width() + MARGIN; ++x)
                if (plan.IsBorder(x, y) || plan.hollow.At(x, y))
                    return false;
        return true;
    }

    void Carve(const Hollow& hollow)
    {
        for (int n = 0; n < hollow.Width(); ++n)
            for (int nUp = 0; nUp < hollow.aHeights[n]; ++nUp)
                plan.hollow.At(hollow.ptLeft.x + n, hollow.ptLeft.y - nUp) = true;
    }

    // One of the first two temples, and a start on either side, a straight tunnel away.
    void AddStartPair(POINT ptTemple)
    {
        // Five wide from two to the left, so the temple stands in the middle. Nothing checks for
        // room here, unlike in Place.
        Carve(Vault({ptTemple.x - 2, ptTemple.y}, 5, 2, 2));
        plan.aEntrances.push_back(ptTemple);
        // The left ends of both caves, as mirror images: with a width of 10 and a distance of 5
        // they cover -14 to -5 and 5 to 14, seen from the temple.
        for (const int nLeft :
             {ptTemple.x - recipe.nFirstTemple - recipe.nStartWidth + 1, ptTemple.x + recipe.nFirstTemple}) {
            const Hollow cave =
                Vault({nLeft, ptTemple.y}, recipe.nStartWidth, START_HOUSE.cy, START_HOUSE.cy + 1);
            Carve(cave);
            // The house's upper left corner, chosen so that its lowest row stands on the cave's
            // floor.
            plan.aStarts.push_back({cave.Middle().x - START_HOUSE.cx / 2, ptTemple.y - START_HOUSE.cy + 1});
            aDoors.push_back({plan.aStarts.back().x + START_DOOR, ptTemple.y});
        }
    }

    // Tries places until one has room and suits.
    Hollow Place(const RECT& rcArea, int nMostWidth, int nMostHeight, const std::function<bool(POINT)>& suits)
    {
        for (int nTry = 0; nTry < MAX_TRIES; ++nTry) {
            const int x = die.Roll(rcArea.left, rcArea.right);
            const int y = die.Roll(rcArea.top, rcArea.bottom);
            const int nWidth = die.Roll(5, nMostWidth);
            const int nHeight = die.Roll(1, nMostHeight);
            const Hollow hollow = Vault({x, y}, nWidth, std::max(nHeight - 2, 1), nHeight);
            // Room comes first: it proves that the middle lies on the map, which the seam lookup
            // in Suits relies on.
            if (HasRoomFor(hollow) && suits(hollow.Middle())) {
                Carve(hollow);
                return hollow;
            }
        }
        Fail("the map is too crowded");
    }

    // The farther from the starts, the higher the level.
    void AddTemples()
    {
        constexpr int SPACING = 18;
        const std::size_t nFirst = plan.aEntrances.size();
        const int nLeastWay = recipe.nStartWidth / 2 + recipe.nFirstTemple + 6;
        const RECT rcArea{MIDDLE - recipe.nReach, 0, MIDDLE + recipe.nReach, recipe.nDepth};
        // Sees each temple as soon as it is added, so the new ones keep their spacing from one
        // another too.
        const auto Suits = [&](POINT pt) {
            return DistanceToNearest(pt, aDoors) > nLeastWay &&
                   DistanceToNearest(pt, plan.aEntrances) >= SPACING &&
                   LayerOf(plan, pt.x, pt.y).nSeamCorners == 0;
        };
        while (plan.aEntrances.size() < TEMPLES)
            plan.aEntrances.push_back(Place(rcArea, 9, 3, Suits).Middle());
        // Sorts only the temples added here. The two beside the starts keep the first places and
        // thus the lowest levels.
        std::ranges::stable_sort(plan.aEntrances.begin() + nFirst, plan.aEntrances.end(), {},
                                 [&](POINT pt) { return DistanceToNearest(pt, aDoors); });
    }

    void AddCaverns()
    {
        const RECT rcTempleLand{MIDDLE - recipe.nReach, 0, MIDDLE + recipe.nReach, recipe.nDepth};
        // Monsters' caves come before the plain caverns, as they have fewer places to choose from.
        for (int n = 0; n < recipe.nMonsters; ++n)
            plan.aMonsters.push_back(Place(rcTempleLand, 14, 4, [&](POINT pt) {
                                         return DistanceToNearest(pt, aDoors) >= recipe.nPeace;
                                     }).Middle());
        for (int n = 0; n < recipe.nCaverns; ++n)
            Place({0, 0, COLONY_WIDTH, MAP_HEIGHT}, 22, 5, [](POINT) { return true; });
    }

    Recipe recipe;
    cDie die;
    ColonyPlan plan;
    std::vector<POINT> aDoors;
};

} // namespace

bool ColonyPlan::IsBorder(int x, int y) const
{
    // Also true for cells outside the map, whose distance to an edge is negative.
    return std::min({x, y, hollow.nWidth - 1 - x, hollow.nHeight - 1 - y}) < MAP_BORDER;
}

int ColonyPlan::OpenCode(int x, int y) const
{
    // Right, up, left, down, as bits 0 to 3. Bits 4 to 7 stand for the corner between a side and
    // the next, and are set only if both sides and the diagonal cell are hollow. A cell open to
    // the right, above and diagonally between them gives 1 + 2 + 16 = 19. Rock gives 0.
    constexpr POINT aSides[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const auto IsHollow = [&](POINT pt) {
        // What lies outside the raster counts as rock.
        return hollow.Has(x + pt.x, y + pt.y) && hollow.At(x + pt.x, y + pt.y);
    };
    int nCode = 0;
    for (int n = 0; n < 4 && IsHollow({}); ++n) {
        const POINT ptSide = aSides[n], ptNext = aSides[(n + 1) % 4];
        nCode |= IsHollow(ptSide) << n;
        nCode |=
            (IsHollow(ptSide) && IsHollow(ptNext) && IsHollow({ptSide.x + ptNext.x, ptSide.y + ptNext.y}))
            << (4 + n);
    }
    return nCode;
}

U32 ColonyPlan::TileId(int x, int y, bool bInterior) const
{
    const bool bDoorway = std::ranges::count(aEntrances, POINT{x, y}) > 0;
    const GroundFace nFace = !bInterior ? FACE_Rock : bDoorway ? FACE_Doorway : FACE_Interior;
    // The border has a layer of its own and shows no seams, wherever they run.
    const CellLayer cell = IsBorder(x, y) ? CellLayer{LAYER_Border, 0} : LayerOf(*this, x, y);
    return GroundTileId(nFace, cell.nLayer, cell.nSeamCorners, x, y);
}

std::vector<ColonyPlan> PlanColonies()
{
    std::vector<ColonyPlan> aPlans;
    ReadTable("maps/colonies.table", [&](const Words& aRow) {
        const auto At = [&](int nColumn) { return ToInteger(aRow.at(nColumn)); };
        // A new planner for each row, so that no colony depends on the ones before it.
        aPlans.push_back(
            cPlanner({At(1), At(2), At(3), At(4), At(5), At(6), At(7), At(8), At(9), At(10)}).Plan(aRow[0]));
    });
    return aPlans;
}
