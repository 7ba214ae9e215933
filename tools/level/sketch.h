// The running level as text, for whoever writes its script or its plan.
#pragma once

#include "plans/plan.h"

class cJrObject;

// The cells that hold anything but rock, with a margin.
RECT ExtentOf(const TemplePlan& plan);

// One line an object, in list order: class, type, column, row and state.
std::string ObjectList();

// The plan with the objects and dwarfs on it. Places to stand that are not among pReached are marked.
std::string Sketch(const TemplePlan& plan, const cCellTable<bool>* pReached = nullptr);

// What the sketch's letters mean, and what each object leads to or works.
std::string Legend();

std::string ObjectLabel(const cJrObject* pObject); // its letter and cell
std::string TreasureLabels(U32 nMask);             // each after a blank
