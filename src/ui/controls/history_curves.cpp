/*
 * Keeps the choices behind the history's curves and turns recorded entries into the points to
 * plot. A curve stores a row number or NONE: the first rows are the statistics of the table below,
 * the rows after them are the materials. ToggleCurve leans on StepCurveSource, which sets source,
 * lamp and pens together, so a curve that steps to no source also goes dark and gives up its pens.
 */
#include "ui/controls/history_curves.h"

#include "ui/panel/panel_art.h"

#include <algorithm>

namespace {

// The materials follow these.
constexpr HistorySource HistorySources[] = {
    {HISTORY_Dwarfs, 5057},     {HISTORY_OnDuty, 5194},     {HISTORY_GoingHome, 5195},
    {HISTORY_MeanMood, 5144},   {HISTORY_Walkers, 3015},    {HISTORY_Places, 5152},
    {HISTORY_Places + 1, 5174}, {HISTORY_Sites, 3014},      {HISTORY_Places + 2, 5107},
    {HISTORY_Places + 3, 5110}, {HISTORY_Places + 4, 5106}, {HISTORY_Places + 5, 5117},
    {HISTORY_Places + 6, 5158}, {HISTORY_Places + 7, 5164}, {HISTORY_Places + 8, 5168},
    {HISTORY_Places + 9, 5166},
};

constexpr S8 NONE = -1;

bool IsTaken(const std::array<S8, HISTORY_CURVES>& anChoices, int nChoice)
{
    return std::ranges::count(anChoices, nChoice) > 0;
}

int PercentOf(const cHistory& history, const HistoryEntry& entry, int nValue)
{
    // The mood goes out unscaled, where the other values are divided by a whole.
    if (nValue == HISTORY_MeanMood)
        return entry[nValue];
    const bool bShareOfDwarfs =
        nValue == HISTORY_OnDuty || nValue == HISTORY_GoingHome || nValue == HISTORY_Walkers;
    // Three values are shares of the dwarfs in the same entry, so 5 on duty among 20 gives 25. The
    // rest are measured against the history's own maximum for that value.
    const int nWhole = bShareOfDwarfs ? entry[HISTORY_Dwarfs] : history.aMax[nValue];
    return nWhole != 0 ? entry[nValue] * 100 / nWhole : 0;
}

} // namespace

HistorySource GetHistorySource(int nRow)
{
    // The table has 16 rows, so row 16 is material 0.
    const int nMaterial = nRow - int(std::size(HistorySources));
    return nMaterial < 0 ? HistorySources[nRow]
                         : HistorySource{HISTORY_Stored + nMaterial, SmallIconOf(nMaterial)};
}

void ToggleCurve(cHistory& history, int nCurve)
{
    history.abCurveOn[nCurve] = !history.abCurveOn[nCurve];
    if (history.aCurveSource[nCurve] == NONE)
        StepCurveSource(history, nCurve, 1);
}

void StepCurveSource(cHistory& history, int nCurve, int nStep)
{
    S8& nSource = history.aCurveSource[nCurve];
    // NONE is -1, so a forward step from it tries row 0 first. A backward step has to start one
    // past the end to try the last row first.
    int nRow = nSource == NONE && nStep < 0 ? HISTORY_SOURCES : nSource;
    // NONE needs its own test, because other curves may hold it too and it would then count as
    // taken. The row past the end is held by no curve, so the search stops there as well.
    do
        nRow += nStep;
    while (nRow != NONE && IsTaken(history.aCurveSource, nRow));
    nSource = nRow < HISTORY_SOURCES ? S8(nRow) : NONE;
    history.abCurveOn[nCurve] = nSource != NONE;

    if (nSource == NONE) {
        history.aCurvePen[nCurve] = history.aCurvePen2[nCurve] = NONE;
    } else if (history.aCurvePen[nCurve] == NONE) {
        // Thick pens have even numbers. With 0 and 2 in use, the curve gets 4 and its thin partner
        // 5.
        S8 nPen = 0;
        while (IsTaken(history.aCurvePen, nPen))
            nPen += 2;
        history.aCurvePen[nCurve] = nPen;
        history.aCurvePen2[nCurve] = S8(nPen + 1);
    }
}

S8 StepPen(S8 nPen, int nStep)
{
    // Adding the count brings a pen of -1 to the last one. From pen 5, step 0 gives 4 and step +1
    // gives 7, which keeps the width.
    const int nFrom = (nPen + HISTORY_PENS) % HISTORY_PENS;
    return S8(nStep == 0 ? nFrom ^ 1 : (nFrom + 2 * nStep + HISTORY_PENS) % HISTORY_PENS);
}

std::vector<int> CurvePoints(const cHistory& history, const HistoryRing& ring, int nValue)
{
    const auto Before = [](int nIndex) { return (nIndex + HISTORY_RING_SIZE - 1) % HISTORY_RING_SIZE; };
    std::vector<int> anPoints;
    if (ring.nStart == ring.nNext)
        return anPoints;

    int nPrevious = PercentOf(history, ring.aEntries[Before(ring.nNext)], nValue);
    // The walk goes back from the newest entry and ends on reaching nStart, whose entry yields no
    // point of its own.
    for (int nIndex = Before(ring.nNext); nIndex != ring.nStart; nIndex = Before(nIndex)) {
        const int nPercent = PercentOf(history, ring.aEntries[nIndex], nValue);
        // The newer neighbour weighs double, taken as recorded and not as smoothed. Percentages of
        // 60 and then 30 give the points 60 and (30 + 120) / 3 = 50.
        anPoints.push_back((nPercent + 2 * nPrevious) / 3);
        nPrevious = nPercent;
    }
    return anPoints;
}
