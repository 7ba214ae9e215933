// What a visit to a house costs the house, and what it does for the dwarf.
#include "colony/creatures/dwarf.h"
#include "colony/events.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "core/random.h"
#include "core/trace.h"

#include <algorithm>

namespace {

// A mood of 30 without earlier boosts gives a need of (60 - 30) / 3 = 10, hence a stay of 2520 +
// 2100 = 4620 ticks and a gain of 12. The 10 are added to nMoodBoosts and lower the need of later
// sleeps.
constexpr int RESTED_MOOD = 60;
constexpr int SLEEP_TICKS = 2520;
constexpr int SLEEP_TICKS_PerNeed = 210;
constexpr int BITES_PER_SNACK = 10;

struct Treat {
    int nStay;          // ticks
    int nGain = 0;      // of mood,
    int nMoodLimit = 0; // for a dwarf whose mood is below this
};

int Serve(cMaterialStore& store, Material nMaterial, int nAtMost)
{
    return store.Take(nMaterial, nAtMost, true, false);
}

bool ServePortion(cMaterialStore& store, Material nMaterial)
{
    return store.Take(nMaterial, HOUSE_PORTION, true, true) > 0;
}

bool ServeMeal(cMaterialStore& store)
{
    // The ragout is looked for first, so that no bread is taken for a meal that cannot be
    // completed.
    return store.HasAmount(MATERIAL_MushroomRagout, 1) && Serve(store, MATERIAL_Bread, 1) &&
           Serve(store, MATERIAL_MushroomRagout, 1);
}

bool ServeToGo(cMaterialStore& store, Material nSnack, cDwarf& guest)
{
    const int nServed = Serve(store, nSnack, 2);
    guest.matLoad.Add(nSnack, nServed * BITES_PER_SNACK);
    return nServed > 0;
}

bool ServeAtFair(cMaterialStore& store)
{
    return Serve(store, MATERIAL_BerrySyrup, 2) && Serve(store, MATERIAL_Bread, 1) &&
           Serve(store, MATERIAL_MushroomRagout, 1) && Serve(store, MATERIAL_Crystals, 1);
}

// The gloomier the dwarf, the longer and the better it sleeps.
Treat LetSleep(cDwarf& resident)
{
    resident.Release();
    const int nNeed = (RESTED_MOOD - resident.nMood) / 3 - resident.nMoodBoosts;
    const int nStay = SLEEP_TICKS + SLEEP_TICKS_PerNeed * nNeed;
    if (nNeed <= 0)
        return {nStay};
    resident.nMoodBoosts += nNeed;
    return {nStay, nNeed + 2, RESTED_MOOD};
}

void Equip(cMaterialStore& store, cDwarf& customer)
{
    // The coin only decides which tool is tried first. Without cans the customer falls through to
    // the pickaxes, and without pickaxes to the cans; with neither, the profession stays as it
    // was.
    const bool bFarmer = RandomCoin() && ServePortion(store, MATERIAL_WateringCans);
    if (!bFarmer && ServePortion(store, MATERIAL_Pickaxes))
        customer.nProfession = PROFESSION_Digger;
    else if (bFarmer || ServePortion(store, MATERIAL_WateringCans))
        customer.nProfession = PROFESSION_Farmer;
}

int CheerAtSnackBar(cMaterialStore& store)
{
    const int nMealGain = ServeMeal(store) ? 7 : 0;
    return nMealGain + (Serve(store, MATERIAL_Berries, 2) ? 4 : 0);
}

// A meal comes only with a drink.
int CheerAtPub(cMaterialStore& store)
{
    if (!Serve(store, MATERIAL_Mushrooms, 2))
        return 0;
    return ServeMeal(store) ? 12 : 6;
}

// None for a sort that has nothing to offer.
std::optional<Treat> Entertain(HouseSort nSort, cMaterialStore& store, cDwarf& guest)
{
    switch (nSort) {
    case HOUSE_Pizzeria: return Treat{50, ServeToGo(store, MATERIAL_Pizza, guest) ? 5 : 0, 75};
    case HOUSE_IceCreamParlour: return Treat{50, ServeToGo(store, MATERIAL_IceCream, guest) ? 3 : 0, 100};
    // Nothing is taken from the store, and the gain grows with the mood: 5 at 35, 10 at 70.
    case HOUSE_Cinema: return Treat{500, guest.nMood / 7, 80};
    case HOUSE_Drugstore: return Treat{100, ServePortion(store, MATERIAL_Medicine) ? 20 : 0, 100};
    case HOUSE_Factory: Equip(store, guest); return Treat{100};
    case HOUSE_SnackBar: return Treat{50, CheerAtSnackBar(store), 45};
    case HOUSE_Pub: return Treat{100, CheerAtPub(store), 65};
    case HOUSE_FunFair: return Treat{150, ServeAtFair(store) ? 18 - guest.nMood / 10 : 0, 80};
    default: return std::nullopt;
    }
}

} // namespace

int cHousePlace::Visit(cDwarf* pDwarf)
{
    // Dwellings and factories receive guests even when they are not running.
    if (!IsRunning() && !IsDwelling() && SortOfHouse != HOUSE_Factory)
        return 0;
    const std::optional<Treat> treat =
        IsDwelling() ? LetSleep(*pDwarf) : Entertain(SortOfHouse, Store, *pDwarf);
    if (!treat) {
        DebugTrace("WARNING: House isn't funny!\n");
        return 0;
    }
    // At an nDifficulty of 80 the gain is halved when Random(100) gives less than 50; the half is
    // rounded down, 7 to 3.
    const int nGain = Random(100) + 30 < nDifficulty ? treat->nGain / 2 : treat->nGain;
    // The goods were served above, even if the mood turns out too high for a gain. The limit is
    // compared with the mood before the visit, and nGain is not cut to fit below it.
    if (pDwarf->nMood < treat->nMoodLimit)
        pDwarf->ChangeMood(nGain, EVENT_Leisure, IsDwelling() ? 0 : SortOfHouse);
    // A very cheerful sleeper gets a negative stay: mood 100 gives a need of -13 and 2520 - 2730 =
    // -210 ticks, which becomes 0.
    return std::max(treat->nStay, 0);
}
