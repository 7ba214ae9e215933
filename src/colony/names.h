// Made-up names. A name follows from the object's id, so it is never saved.
#pragma once

#include "platform/types.h"

#include <string>

class cInfo;

std::string SynthesizeName(U32 nValue);

// With bFull the name stands inside the text of its kind ("Kino Abor"). Empty for no object.
std::string GetInfoName(cInfo* pInfo, bool bFull);
