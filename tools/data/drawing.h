// Turns a drawing into plain SVG: carries out its <?instructions?>, fills in its {expressions} and
// $colours, and adds the shared definitions that it refers to. assets/README.md describes the language.
#pragma once

#include "data/expression.h"

struct Drawing {
    std::string sViewBox;
    std::string sContent; // all within the svg element
};

Drawing ExpandDrawing(const std::string& sSource, Variables variables);
