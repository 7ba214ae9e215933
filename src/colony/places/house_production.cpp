// The production step: each sort's recipe. Conditions are tested in order, and what a failing step has
// taken already stays taken.
#include "colony/places/house.h"
#include "core/modes.h"

#include <algorithm>

namespace {

// Produce() sets this before it tests anything, so a refused step leaves 12 behind, and a
// successful recipe replaces it with its own count.
constexpr U8 DEFAULT_STEP_TICKS = 12;
// With 39 logs a stopped pizzeria stays shut, while one that is running or at rest goes on with a
// single log.
constexpr int START_UP_STOCK = 40;

// A house's store in the words of the recipes.
class cStock {
public:
    // This reads nStepTime, so it must run before Produce() resets that field. bRunning has to
    // stay declared ahead of nThreshold, because members are initialised in declaration order.
    explicit cStock(cHousePlace& house)
        : store(house.Store), bRunning(house.IsRunning()),
          nThreshold(bRunning || house.nStepTime == HOUSE_STEP_Rest ? 1 : START_UP_STOCK)
    {
    }

    bool HasAny(Material nMaterial) const { return store.HasAmount(nMaterial, 1); }
    // The same recipe line asks for 40 at a cold start and for 1 later; HasAny() asks for 1 in
    // both cases.
    bool HasEnough(Material nMaterial) const { return store.HasAmount(nMaterial, nThreshold); }
    bool HasRoomFor(Material nMaterial) const { return store.Wants(nMaterial); }

    // Only a house that is starting needs a reserve of its fuel.
    bool CanStartOn(Material nFuel, int nFactor = 1) const
    {
        // A running house passes even without fuel. The Take() that follows then yields 0, and
        // that ends the step.
        return bRunning || store.HasAmount(nFuel, nFactor * nThreshold);
    }

    // The result can be less than nAtMost. Recipes read it as yes or no for fuel and as a number
    // for the yield.
    int Take(Material nMaterial, int nAtMost) { return store.Take(nMaterial, nAtMost, true, false); }
    bool Put(Material nMaterial, int nAmount) { return store.Put(nMaterial, nAmount) > 0; }

private:
    cMaterialStore& store;
    bool bRunning;
    int nThreshold;
};

bool BakePizza(cStock& stock)
{
    // Pizza in stock is reason enough to open, even with nothing left to bake from.
    const bool bHasMakings = stock.HasEnough(MATERIAL_Mushrooms) && stock.HasEnough(MATERIAL_Grain);
    if (!(bHasMakings || stock.HasEnough(MATERIAL_Pizza)) || !stock.CanStartOn(MATERIAL_Logs) ||
        !stock.Take(MATERIAL_Logs, 1))
        return false;
    // Grain is checked before the mushrooms go, or they would be used up for nothing. The yield
    // follows the grain alone: 2 grain give 2 pizzas, 1 gives 1.
    if (stock.HasRoomFor(MATERIAL_Pizza) && stock.HasAny(MATERIAL_Grain) && stock.Take(MATERIAL_Mushrooms, 2))
        stock.Put(MATERIAL_Pizza, stock.Take(MATERIAL_Grain, 2));
    // Baking nothing still counts as success, since the log is what keeps the house open.
    return true;
}

bool FreezeIceCream(cStock& stock)
{
    const bool bHasMakings = stock.HasEnough(MATERIAL_Berries) && stock.HasEnough(MATERIAL_BerrySyrup);
    // A running parlour that is out of crystals gives up one ice cream instead; a stopped one
    // cannot, as it needs crystals to start.
    if (!(bHasMakings || stock.HasEnough(MATERIAL_IceCream)) || !stock.CanStartOn(MATERIAL_Crystals) ||
        !(stock.Take(MATERIAL_Crystals, 1) || stock.Take(MATERIAL_IceCream, 1)))
        return false;
    // Two berries make one ice cream, while a single berry rounds down to none.
    if (stock.HasRoomFor(MATERIAL_IceCream) && stock.HasAny(MATERIAL_Berries) &&
        stock.Take(MATERIAL_BerrySyrup, 2))
        stock.Put(MATERIAL_IceCream, stock.Take(MATERIAL_Berries, 2) / 2);
    return true;
}

bool ShowFilm(cStock& stock)
{
    return stock.CanStartOn(MATERIAL_Crystals) && stock.Take(MATERIAL_Crystals, 1);
}

bool MakeTools(cStock& stock)
{
    const bool bCans = stock.HasEnough(MATERIAL_Gold) && stock.HasRoomFor(MATERIAL_WateringCans);
    const bool bPickaxes = stock.HasEnough(MATERIAL_Mystrium) && stock.HasEnough(MATERIAL_Boards) &&
                           stock.HasRoomFor(MATERIAL_Pickaxes);
    // Coal comes last, so it is not burnt when neither tool can be made. Fewer than 3 pieces are
    // accepted too.
    if (!stock.CanStartOn(MATERIAL_Coal) || !(bCans || bPickaxes) || !stock.Take(MATERIAL_Coal, 3))
        return false;
    // 4 gold give 4 * 3 / 4 = 3 cans, and 1 gold gives 0.
    if (stock.HasRoomFor(MATERIAL_WateringCans))
        stock.Put(MATERIAL_WateringCans, stock.Take(MATERIAL_Gold, 4) * 3 / 4);
    // Mystrium and boards are added before scaling: 3 + 1 give 3 pickaxes, 1 + 1 give 1.
    if (stock.HasRoomFor(MATERIAL_Pickaxes) && stock.HasAny(MATERIAL_Mystrium) &&
        stock.HasAny(MATERIAL_Boards))
        stock.Put(MATERIAL_Pickaxes,
                  (stock.Take(MATERIAL_Mystrium, 3) + stock.Take(MATERIAL_Boards, 1)) * 3 / 4);
    return true;
}

bool CookFood(cStock& stock)
{
    struct Dish {
        Material nCrop;
        Material nProduct;
        // Mushrooms yield 3, so 4 of them make 3 ragouts and 2 make 2 * 3 / 4 = 1.
        int nYield; // of four
    };
    static constexpr Dish aDishes[] = {
        {MATERIAL_Berries, MATERIAL_BerrySyrup, 2},
        {MATERIAL_Grain, MATERIAL_Bread, 4},
        {MATERIAL_Mushrooms, MATERIAL_MushroomRagout, 3},
    };
    const auto CanCook = [&](const Dish& dish) {
        return stock.HasEnough(dish.nCrop) && stock.HasRoomFor(dish.nProduct);
    };
    // One dish that can be cooked is enough to light the fire.
    if (!stock.CanStartOn(MATERIAL_Logs) || std::ranges::none_of(aDishes, CanCook) ||
        !stock.Take(MATERIAL_Logs, 5))
        return false;
    // The same logs serve each dish with room, even one whose crop was below the start-up stock.
    for (const Dish& dish : aDishes) {
        if (stock.HasRoomFor(dish.nProduct))
            stock.Put(dish.nProduct, stock.Take(dish.nCrop, 4) * dish.nYield / 4);
    }
    return true;
}

bool BurnCoal(cStock& stock)
{
    return stock.CanStartOn(MATERIAL_Coal) && stock.Take(MATERIAL_Coal, 1);
}

bool PumpWater(cStock& stock)
{
    if (!BurnCoal(stock))
        return false;
    // The result is ignored, so a store without room for water does not stop the pumps.
    stock.Put(MATERIAL_Water, 100);
    return true;
}

bool ChargeCrystals(cStock& stock)
{
    // Crystals are fuel and raw material at once, so none are taken separately: 6 give 1 energy
    // crystal, 5 give 0.
    return stock.CanStartOn(MATERIAL_Crystals) && stock.HasRoomFor(MATERIAL_EnergyCrystals) &&
           stock.Put(MATERIAL_EnergyCrystals, stock.Take(MATERIAL_Crystals, 6) / 6);
}

bool SawBoards(cStock& stock)
{
    return stock.CanStartOn(MATERIAL_Logs) && stock.HasRoomFor(MATERIAL_Boards) &&
           stock.Put(MATERIAL_Boards, stock.Take(MATERIAL_Logs, 4) * 3 / 4);
}

bool FireFor(cStock& stock, Material nInput, Material nProduct, int nCoal)
{
    // The coal is taken only after the other tests pass. The caller must then take the input and
    // store the product itself.
    return stock.CanStartOn(MATERIAL_Coal) && stock.HasRoomFor(nProduct) && stock.HasEnough(nInput) &&
           stock.Take(MATERIAL_Coal, nCoal);
}

bool CutStones(cStock& stock)
{
    return FireFor(stock, MATERIAL_Stones, MATERIAL_WorkedStones, 2) &&
           stock.Put(MATERIAL_WorkedStones, stock.Take(MATERIAL_Stones, 4) * 3 / 4);
}

bool SmeltSteel(cStock& stock)
{
    return FireFor(stock, MATERIAL_IronOre, MATERIAL_SteelGirders, 2) &&
           stock.Put(MATERIAL_SteelGirders, stock.Take(MATERIAL_IronOre, 2));
}

bool CutGears(cStock& stock)
{
    // Gold is tested here because FireFor() checks a single input. A full load gives (2 + 4) / 3 =
    // 2 gears.
    return stock.HasEnough(MATERIAL_Gold) && FireFor(stock, MATERIAL_Mystrium, MATERIAL_Gears, 3) &&
           stock.Put(MATERIAL_Gears, (stock.Take(MATERIAL_Gold, 2) + stock.Take(MATERIAL_Mystrium, 4)) / 3);
}

// One of each ingredient gives one of the product.
void Mix(cStock& stock, Material nProduct, std::initializer_list<Material> aIngredients)
{
    // All ingredients are checked before the first is taken, so a missing one costs nothing.
    if (!stock.HasRoomFor(nProduct) ||
        !std::ranges::all_of(aIngredients, [&](Material nMaterial) { return stock.HasAny(nMaterial); }))
        return;
    for (const Material nMaterial : aIngredients)
        stock.Take(nMaterial, 1);
    stock.Put(nProduct, 1);
}

bool MixChemicals(cStock& stock)
{
    const bool bDynamite = stock.HasEnough(MATERIAL_Gold) && stock.HasEnough(MATERIAL_Bamboo) &&
                           stock.HasAny(MATERIAL_Crystals) && stock.HasRoomFor(MATERIAL_Dynamite);
    const bool bMedicine = stock.HasEnough(MATERIAL_Crystals) && stock.HasEnough(MATERIAL_Mushrooms) &&
                           stock.HasRoomFor(MATERIAL_Medicine);
    // One load of coal covers both mixtures.
    if (!stock.CanStartOn(MATERIAL_Coal) || !(bDynamite || bMedicine) || !stock.Take(MATERIAL_Coal, 6))
        return false;
    // Dynamite goes first, so a last remaining crystal goes into it and the medicine is skipped.
    Mix(stock, MATERIAL_Dynamite, {MATERIAL_Gold, MATERIAL_Crystals, MATERIAL_Bamboo});
    Mix(stock, MATERIAL_Medicine, {MATERIAL_Crystals, MATERIAL_Mushrooms});
    return true;
}

bool OfferSnacks(cStock& stock)
{
    // Nothing is consumed here; the bar just stays open while there is food to offer.
    return stock.HasEnough(MATERIAL_Berries) ||
           (stock.HasEnough(MATERIAL_Bread) && stock.HasEnough(MATERIAL_MushroomRagout));
}

bool KeepPubOpen(cStock& stock)
{
    return stock.HasEnough(MATERIAL_Mushrooms);
}

bool RunRides(cStock& stock)
{
    // The factor doubles the reserve to 80 crystals for a cold start.
    return stock.CanStartOn(MATERIAL_Crystals, 2) && stock.Take(MATERIAL_Crystals, 3);
}

struct Recipe {
    HouseSort nSort;
    bool (*pStep)(cStock&);
    U8 nTicks; // until the next step
};

// clang-format off
constexpr Recipe aRecipes[] = {
    {HOUSE_Pizzeria,        BakePizza,      36},
    {HOUSE_IceCreamParlour, FreezeIceCream, 24},
    {HOUSE_Cinema,          ShowFilm,       12},
    {HOUSE_Factory,         MakeTools,      36},
    {HOUSE_FoodFactory,     CookFood,       36},
    {HOUSE_Waterworks,      PumpWater,      24},
    {HOUSE_PowerStation,    BurnCoal,       36},
    {HOUSE_CrystalCharger,  ChargeCrystals, 36},
    {HOUSE_Sawmill,         SawBoards,      36},
    {HOUSE_Stonemason,      CutStones,      24},
    {HOUSE_Steelworks,      SmeltSteel,     12},
    {HOUSE_GearMachine,     CutGears,       36},
    {HOUSE_Laboratory,      MixChemicals,   36},
    {HOUSE_SnackBar,        OfferSnacks,    12},
    {HOUSE_Pub,             KeepPubOpen,    12},
    {HOUSE_FunFair,         RunRides,       12},
};
// clang-format on

} // namespace

// True means the house is running: TickIdle() starts it on that, and TickRunning() stops it on
// false.
bool cHousePlace::Produce()
{
    cStock stock(*this);
    nStepTime = DEFAULT_STEP_TICKS;
    if (nRemovePhase != HOUSE_PHASE_Normal || nIdleState != IDLE_None)
        return false;

    // Sorts are matched by value, so the order of the rows is free and a sort without a recipe
    // falls to the branches below.
    const Recipe* pRecipe = std::ranges::find(aRecipes, SortOfHouse, &Recipe::nSort);
    if (pRecipe != std::end(aRecipes)) {
        if (!pRecipe->pStep(stock))
            return false;
        nStepTime = pRecipe->nTicks;
    } else if (IsDwelling()) {
        StepDwelling();
    } else if (SortOfHouse == HOUSE_StartHouse) {
        StepStartHouse();
    }
    // Stores arrive here without doing anything, so they keep running.
    return true;
}
