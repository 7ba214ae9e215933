// What this folder calls in the folders above it.
#pragma once

class cInfo;

// ui/main: tell the windows. They hear of a new object later, of a dying one at once.
void NotifyInfoCreated(cInfo* pInfo);
void NotifyInfoDelete(cInfo* pInfo);
