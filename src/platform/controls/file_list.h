// The list in a file dialog: folders and files, of which one may be selected, with a scroll bar.
#pragma once

#include "platform/controls/control.h"
#include "platform/system/paths.h"

#include <optional>

class cFileList : public cControl {
public:
    // What it tells its parent in WM_COMMAND.
    enum Notification : U16 { LIST_Selected = 1, LIST_Chosen };

    static constexpr int ROW_HEIGHT = 18;

    void Show(std::vector<FolderEntry> aNewEntries);
    const FolderEntry* Selected() const;
    void Deselect();
    void MoveSelection(int nRows);
    void Scroll(int nRows);
    int VisibleRows() const;

    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

private:
    int RowCount() const { return static_cast<int>(aEntries.size()); }
    RECT Track() const; // empty if all rows fit
    RECT Thumb() const;
    void Select(int nRow);
    void OnPress(POINT pt);
    void DragThumb(int y);
    void Paint() const;

    std::vector<FolderEntry> aEntries;
    std::optional<int> nSelected;
    int nTopRow = 0;
    std::optional<U32> nLastClickTime;
};
