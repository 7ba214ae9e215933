// The orders in which the panel's lists can be sorted.
#pragma once

#include <vector>

class cInfo;

// Sorts objects of one kind by that kind's nMode-th order, counting round. One order of the mines drops the
// closed ones. Returns the x of the column that it has sorted by, or 0.
int SortList(std::vector<cInfo*>& apItems, int nMode);
