/*
 * Reads the table of panel pages into dialog templates and appends them, encoded, to the list of
 * resources, followed by the splash box. A row of the table opens a group or a page, or adds a
 * control to the one last opened. Pages take copies of groups, so controls that several pages
 * share need to be written just once.
 */
#include "data/pages.h"

#include "data/sources.h"
#include "platform/latin1.h"
#include "platform/window.h"

#include <map>

namespace {

constexpr S16 PAGE_WIDTH = 466;
constexpr U16 DIALOG_Splash = 6999;
constexpr U16 CONTROL_Animation = 6998;

using Items = std::vector<DialogItem>;

DialogItem ReadItem(const Words& aRow)
{
    if (aRow.size() < 6)
        Fail("a control is its class, id, x, y, width and height");
    const auto Number = [&](int nWord) { return S16(ToInteger(aRow[nWord])); };
    DialogItem item{.nId = U16(Number(1)), .x = Number(2), .y = Number(3), .cx = Number(4), .cy = Number(5)};
    item.sTitle = aRow.size() > 6 ? Utf8ToLatin1(aRow[6]) : "";
    item.nStyle = WS_CHILD | WS_VISIBLE;

    if (aRow[0] == "EDIT") {
        item.nAtom = ATOM_Edit;
        item.nStyle |= WS_BORDER | ES_MULTILINE | ES_WANTRETURN;
    } else if (aRow[0] == "BUTTON") {
        item.nAtom = ATOM_Button;
    } else {
        // Any other word is taken as the name of a window class.
        item.sClass = aRow[0];
    }
    return item;
}

std::map<U16, DialogTemplate> ReadPages()
{
    std::map<U16, DialogTemplate> pages;
    std::map<std::string, Items> groups;
    Items* pOpen = nullptr;
    ReadTable("interface/panel.pages", [&](const Words& aRow) {
        if (aRow[0] == "group") {
            pOpen = &groups[aRow.at(1)];
        } else if (aRow[0] == "page") {
            DialogTemplate& page = pages[U16(ToInteger(aRow.at(1)))];
            // A page whose id comes a second time starts afresh and drops its earlier controls.
            page = {.nStyle = WS_CHILD,
                    .cx = PAGE_WIDTH,
                    .cy = S16(ToInteger(aRow.at(2))),
                    .sClass = "Delvmoor::Stone Dialog"};
            // Points into a map, whose entries stay put while others are added.
            pOpen = &page.aItems;
            for (const std::string& sGroup : std::span(aRow).subspan(3)) {
                if (!groups.contains(sGroup))
                    Fail("there is no group " + sGroup);
                // Copies the group as it stands now. It must come above the page in the table, and
                // rows added to it later do not reach this page.
                pOpen->insert(pOpen->end(), groups[sGroup].begin(), groups[sGroup].end());
            }
        } else if (pOpen) {
            pOpen->push_back(ReadItem(aRow));
        } else {
            Fail("a control must follow a page or a group");
        }
    });
    return pages;
}

} // namespace

void AddDialogs(std::vector<Resource>& aResources)
{
    for (const auto& [nId, page] : ReadPages())
        aResources.push_back({RT_DIALOG, nId, EncodeDialog(page)});

    // The game gives the box and its animation their size.
    const DialogItem animation{
        .nId = CONTROL_Animation, .sClass = ANIMATE_CLASS, .nStyle = WS_CHILD | WS_VISIBLE};
    aResources.push_back(
        {RT_DIALOG, DIALOG_Splash, EncodeDialog({.nStyle = WS_POPUP, .aItems = {animation}})});
}
