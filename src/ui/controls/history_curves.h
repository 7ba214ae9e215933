// The curves of the statistics: what each can show, how the player changes that, and its points.
#pragma once

#include "colony/history.h"

#include <vector>

struct HistorySource {
    int nValue; // a HistoryValue
    int nIcon;

    // A material has a second line, for what is being carried.
    bool IsMaterial() const { return nValue >= HISTORY_Stored && nValue < HISTORY_Carried; }
};

// nRow is below HISTORY_SOURCES.
HistorySource GetHistorySource(int nRow);

// The lamp. A curve without a source takes the first that is free.
void ToggleCurve(cHistory& history, int nCurve);

// To the next (+1) or previous (-1) source that no other curve has, or off the end to none.
void StepCurveSource(cHistory& history, int nCurve, int nStep);

// Pens come in pairs of one colour, thick and thin. Step 0 changes the width, the others the colour.
S8 StepPen(S8 nPen, int nStep);

// The smoothed percentages of one value, the newest first.
std::vector<int> CurvePoints(const cHistory& history, const HistoryRing& ring, int nValue);
