/*
 * Collects everything that goes into the resource file as a list of type, id and bytes, and
 * encodes that list in one go. The palettes, keys, icon and splash clip have fixed ids; AddStrings
 * and AddDialogs then append what their sources hold.
 */
#include "data/resources.h"

#include "data/catalogue.h"
#include "data/clips/clip.h"
#include "data/pages.h"
#include "data/render.h"
#include "platform/gdi.h"
#include "platform/latin1.h"
#include "platform/messages.h"
#include "platform/resource_format.h"

#include <set>

namespace {

constexpr U16 RESOURCE_GamePalette = 10002;
constexpr U16 RESOURCE_MenuPalette = 10003;
// An id need be unique only within its resource type, so the keys and the icon can both be 1.
constexpr U16 RESOURCE_Keys = 1;
constexpr U16 RESOURCE_Icon = 1;
constexpr U16 RESOURCE_Splash = 6998;
constexpr int ICON_SIZE = 64;

Bytes EncodePalette(const cPalette& palette)
{
    LOGPALETTE record;
    // Relies on a fresh LOGPALETTE having its number of entries set already.
    for (int n = 0; n < record.palNumEntries; ++n)
        record.palPalEntry[n] = {palette[n].r, palette[n].g, palette[n].b, 0};
    Bytes aData;
    AppendBytes(aData, BytesOf(record));
    return aData;
}

void AddStrings(std::vector<Resource>& aResources)
{
    // Shared by all sources, so an id may occur only once across all the string files. One line
    // may still give the same text to several ids.
    std::set<U32> taken;
    for (const std::string& sSource : FindSources(".strings"))
        ReadTable(sSource, [&](const Words& aRow) {
            if (aRow.size() != 2)
                Fail("a line holds the ids and one text in quotes");
            const std::string sText = Utf8ToLatin1(aRow[1]);
            for (const U32 nId : ParseIds(aRow[0])) {
                if (!taken.insert(nId).second)
                    Fail("the id " + std::to_string(nId) + " is taken");
                aResources.push_back({RT_STRING, U16(nId), Bytes(sText.begin(), sText.end())});
            }
        });
}

Bytes MakeKeys()
{
    static const std::map<std::string, U16> namedKeys = {
        {"Up", VK_UP},       {"Down", VK_DOWN},     {"Left", VK_LEFT},
        {"Right", VK_RIGHT}, {"PageDown", VK_NEXT}, {"PageUp", VK_PRIOR},
        {"Home", VK_HOME},   {"F2", VK_F2},         {"F3", VK_F3}};
    std::vector<ACCEL> aKeys;
    ReadTable("texts/keys.table", [&](const Words& aRow) {
        const std::string& sKey = aRow[0];
        const U16 nCommand = U16(ToInteger(aRow.at(1)));
        // Only the last character counts. Without FVIRTKEY it is a character code and not a
        // virtual key, so its case matters; the named keys below are virtual keys.
        if (sKey.starts_with("Alt+"))
            aKeys.push_back({FALT, U8(sKey.back()), nCommand});
        else if (namedKeys.contains(sKey))
            aKeys.push_back({FVIRTKEY, namedKeys.at(sKey), nCommand});
        else
            Fail("unknown key " + sKey);
    });
    return EncodeAccelerators(aKeys);
}

Bytes MakeIcon()
{
    Icon icon{ICON_SIZE, ICON_SIZE};
    // Packs opacity into the top byte, then red, green and blue: opaque red becomes 0xFFFF0000.
    // Unlike Cairo's pixels, these colours are not multiplied by opacity.
    for (const Colour c : Render(ExpandDrawing("icon.svg", {}), {ICON_SIZE, ICON_SIZE}).aPixels)
        icon.aPixels.push_back(U32(c.a) << 24 | c.r << 16 | c.g << 8 | c.b);
    return EncodeIcon(icon);
}

} // namespace

Bytes MakeResourceFile()
{
    std::vector<Resource> aResources = {{RT_PALETTE, RESOURCE_GamePalette, EncodePalette(GamePalette())},
                                        {RT_PALETTE, RESOURCE_MenuPalette, EncodePalette(MenuPalette())},
                                        {RT_ACCELERATOR, RESOURCE_Keys, MakeKeys()},
                                        {RT_ICON, RESOURCE_Icon, MakeIcon()},
                                        {RT_ANIMATION, RESOURCE_Splash, MakeClip("clips/splash.clip")}};
    AddStrings(aResources);
    AddDialogs(aResources);
    return EncodeResourceFile(std::move(aResources));
}
