// A drawing in one pose, rendered once and then laid on any number of frames.
#pragma once

#include "data/expression.h"
#include "data/image.h"

#include <complex>

// Points are complex numbers, so that turning and scaling is one product.
using Spot = std::complex<float>;

struct Placement {
    Spot at; // where the cel's pin goes
    float fScale = 1;
    float fTurn = 0;     // degrees, clockwise
    bool bLoose = false; // it turns and grows about its own middle, not about the pin
    float fOpacity = 1;
};

class cCel {
public:
    cCel() = default;
    cCel(const std::string& sDrawing, const Variables& settings);

    void LayOn(Canvas& frame, const Placement& place) const;

private:
    void Copy(Canvas& frame, Spot corner, int nOpacity) const;
    Colour Sample(Spot spot) const;

    Canvas ink; // cut to what is drawn; its opacity is multiplied in
    Spot pin;
};

// "3,4.5"
Spot ToSpot(std::string_view sText);
float NumberOr(const Variables& variables, std::string_view sName, float fOtherwise);
