#include "platform/controls/answerers.h"

BoxAnswer MessageBoxA(HWND, const std::string& sText, const std::string& sCaption, U32 nType)
{
    return AskBoxAnswerer({sText, sCaption, nType}).value_or(IDOK);
}
