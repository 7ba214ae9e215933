// The program's resources, found by type and id. The file is mapped on first use and stays so.
#pragma once

#include "platform/resource_format.h"
#include "platform/types.h"

#include <span>
#include <string>

// Empty if there is none. The bytes start on a 4-byte boundary.
std::span<const U8> FindResourceA(U16 nType, U16 nId);

// Empty if there is none, which is normal.
std::string LoadStringA(U32 nId);

// These two name their resource, and are null if it is missing.
HACCEL LoadAcceleratorsA(U16 nId);
HICON LoadIconA(U16 nId);
