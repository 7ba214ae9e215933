// The dialog templates: the information panel's pages, and the splash box.
#pragma once

#include "platform/resource_format.h"

void AddDialogs(std::vector<Resource>& aResources);
