// A colony in one wide hall, for scenarios with houses.
#pragma once

#include "colony/places/heap.h"
#include "colony/places/house.h"
#include "core/modes.h"
#include "support/colony.h"

struct Amount {
    Material nMaterial;
    int nUnits;
};

cMaterial Amounts(const std::vector<Amount>& aAmounts);
void PrintTo(const cMaterial& materials, std::ostream* pStream);

class cHallTest : public cColonyTest {
protected:
    static constexpr int FLOOR = 4; // the hall's bottom row; it has three

    // Nothing spoils at this difficulty, and nothing is given away.
    static constexpr int DIFFICULTY_Exact = 20;

    // The dwarfs stand in column 2. The hall reaches from column 1 to 28.
    void BuildHall(int nDwarfs, U32 nSeed = 1);

    static cHousePlace* Order(int nSort, int x);
    static cHousePlace* Erect(int nSort, int x); // complete at once
    static void Stock(cHousePlace* pHouse, const std::vector<Amount>& aAmounts);

    static cMaterial StockOf(const cHousePlace* pHouse);
    static cMaterial LyingAndCarried();
    static std::vector<U8> PassagePlane();

    // As TickUntil, with dwarfs that never tire.
    [[nodiscard]] bool WorkUntil(const std::function<bool()>& isDone, int nMaxTicks = 40000);
};
