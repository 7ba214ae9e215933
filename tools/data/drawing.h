// Turns a drawing into plain SVG: carries out its <?instructions?>, fills in its {expressions} and
// $colours, and adds the shared definitions that it refers to. assets/README.md describes the language.
#pragma once

#include "data/expression.h"

struct Drawing {
    std::string sViewBox;
    std::string sContent; // all within the svg element
};

// The variable "view", if it is given, takes the place of the drawing's own view box.
Drawing ExpandDrawing(const std::string& sSource, const Variables& given);
