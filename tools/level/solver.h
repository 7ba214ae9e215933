// Finds a plan's solution: a visit that wins the level, and more until every bonus has been collected.
#pragma once

#include "plans/plan.h"

#include <chrono>
#include <iosfwd>

// Each search may take that long. Tells how it goes, and where one fails, shows what it could reach; the
// solution then holds the visits found so far.
Solution Solve(const TemplePlan& plan, std::chrono::seconds limit, std::ostream& report);
