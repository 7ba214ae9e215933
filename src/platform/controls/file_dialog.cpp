// The dialogs that ask for a file to open or to save.

#include "platform/controls/answerers.h"
#include "platform/controls/file_list.h"
#include "platform/controls/look.h"
#include "platform/controls/modal_dialog.h"
#include "platform/latin1.h"

namespace {

enum Purpose : U8 { PURPOSE_Open, PURPOSE_Save };

constexpr int CONTROL_Name = 100;
constexpr int WHEEL_ROWS = 3;
constexpr char PARENT_FOLDER[] = "..";

constexpr SIZE DIALOG_SIZE = {440, 358};
constexpr int FIELD_LEFT = 90;
// The 2 leaves room for the edge that DrawRecess draws outside a field.
constexpr int FIELD_RIGHT = DIALOG_SIZE.cx - DIALOG_MARGIN - 2;
constexpr RECT FOLDER_FIELD = {FIELD_LEFT, 42, FIELD_RIGHT, 62};
// Exactly ten rows, from 72 to 252, so no part of a row is left over at the bottom.
constexpr RECT LIST_FIELD = {DIALOG_MARGIN + 2, 72, FIELD_RIGHT, 72 + 10 * cFileList::ROW_HEIGHT};
constexpr RECT NAME_FIELD = {FIELD_LEFT, 264, FIELD_RIGHT, 284};
constexpr RECT TYPE_FIELD = {FIELD_LEFT, 288, FIELD_RIGHT, 308};

// Takes the requested folder if it exists, or else the user's data folder, which is created if
// need be. If that fails, the error is not thrown; the loop climbs to the nearest folder that
// exists and stops at the root.
HostPath FirstFolder(const OPENFILENAMEA& request)
{
    if (!request.sInitialDir.empty() && IsFolder(ToHostPath(request.sInitialDir)))
        return ToHostPath(request.sInitialDir);
    HostPath folder = UserDataFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    while (!IsFolder(folder) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

HostPath Resolve(const HostPath& folder, const std::string& sName)
{
    // Only a separator at the very start makes the name a path of its own; "sub\file" is still
    // looked up below the folder.
    return ToHostPath(sName.find_first_of("\\/") == 0 ? sName : ToProgramFolder(folder) + sName);
}

// The extension is added here, so that the question before overwriting is about the file that is written.
HostPath ResolveFile(const HostPath& folder, std::string sName, std::string_view sPattern)
{
    // For "*.SAV", "game" becomes "game.sav" and "game.txt" becomes "game.txt.sav". A pattern that
    // does not start with "*." adds nothing.
    if (!MatchesPattern(sName, sPattern) && sPattern.starts_with("*.")) {
        for (const char cLetter : sPattern.substr(1))
            sName += cLetter >= 'A' && cLetter <= 'Z' ? static_cast<char>(cLetter - 'A' + 'a') : cLetter;
    }
    return Resolve(folder, sName);
}

ChosenFile Chosen(const HostPath& file)
{
    // The second value is the length of the folder part, and so the place in the path where the
    // file's name begins.
    return {ToProgramPath(file), ToProgramFolder(file.parent_path()).size()};
}

// Enter fills the list for a folder, the list and the name field report back through
// OnNotification, and Accept decides what OK means at that moment. Only Accept sets chosen, and
// until it does, OK leaves the dialog open.
class cFileDialog : public cModalDialog {
public:
    cFileDialog(const OPENFILENAMEA& ownRequest, Purpose nOwnPurpose)
        : request(ownRequest), nPurpose(nOwnPurpose)
    {
    }

    std::optional<ChosenFile> Ask()
    {
        const std::string sVerb = nPurpose == PURPOSE_Open ? "Öffnen"_l1 : "Speichern";
        Run(nPurpose == PURPOSE_Open ? sVerb : "Speichern unter", DIALOG_SIZE,
            {{IDOK, sVerb}, {IDCANCEL, "Abbrechen"}});
        // Still empty if the dialog was cancelled, as only an accepted file sets it.
        return chosen;
    }

    LRESULT OnMessage(UINT nMessage, WPARAM wParam, LPARAM lParam) override
    {
        // Made once and shared by all these dialogs, so it must not be deleted with one of them.
        static const HBRUSH hParchment = CreateSolidBrush(COLOUR_Parchment);
        if (nMessage == WM_CTLCOLOREDIT) {
            // The edit control sends its own DC along and draws its text in the colour set here,
            // on the returned brush.
            SetTextColor(FromParam<HDC>(wParam), COLOUR_Ink);
            return ToParam(hParchment);
        }
        if (nMessage == WM_MOUSEWHEEL)
            pList->Scroll(-WHEEL_ROWS * static_cast<int>(wParam));
        else if (nMessage == WM_COMMAND)
            OnNotification(HIWORD(wParam));
        return cModalDialog::OnMessage(nMessage, wParam, lParam);
    }

private:
    void CreateContents() override
    {
        // The list's window has to exist before Enter, because Show repaints it, and the name
        // field before OfferName.
        CreateControl(pList, LIST_FIELD, hWnd);
        hName = CreateWindowExA("EDIT", "", WS_CHILD | WS_VISIBLE, NAME_FIELD, hWnd, CONTROL_Name);
        SetFocus(hName);
        OfferName(request.sFile);
        Enter(FirstFolder(request));
    }

    void PaintContents(HDC hdc) override
    {
        const auto Label = [&](const RECT& rcField, const char* szLabel) {
            DrawLabel(hdc, {DIALOG_MARGIN, rcField.top, rcField.left, rcField.bottom}, szLabel);
        };
        Label(FOLDER_FIELD, "Ordner:");
        Label(NAME_FIELD, "Dateiname:");
        Label(TYPE_FIELD, "Dateityp:");
        for (const RECT& rcField : {FOLDER_FIELD, LIST_FIELD, NAME_FIELD})
            DrawRecess(hdc, rcField);

        FillWith(hdc, FOLDER_FIELD, COLOUR_StoneDark);
        const RECT rcPath = InflateRect(FOLDER_FIELD, -3, 0);
        // Shortened from the front, so the innermost folder stays readable.
        DrawLabel(hdc, rcPath, ShortenedToFit(hdc, DisplayName(ToProgramPath(folder)), rcPath.Width()));
        DrawLabel(hdc, InflateRect(TYPE_FIELD, -3, 0), request.sFilterName);
    }

    bool OnKey(WPARAM nKey) override
    {
        // These keys steer the list while the focus stays in the name field.
        switch (nKey) {
        case VK_UP: pList->MoveSelection(-1); return true;
        case VK_DOWN: pList->MoveSelection(1); return true;
        case VK_PRIOR: pList->MoveSelection(-pList->VisibleRows()); return true;
        case VK_NEXT: pList->MoveSelection(pList->VisibleRows()); return true;
        default: return cModalDialog::OnKey(nKey);
        }
    }

    void OnNotification(U16 nCode)
    {
        // The sender is not checked, so the LIST_ codes must differ from EN_CHANGE and from the 0
        // of a button click. Typing drops the selection, or else Accept would go into a selected
        // folder instead of using the typed name.
        if (nCode == EN_CHANGE)
            pList->Deselect();
        else if (nCode == cFileList::LIST_Selected && !pList->Selected()->bFolder)
            OfferName(pList->Selected()->sName);
        else if (nCode == cFileList::LIST_Chosen)
            OnButton(IDOK);
    }

    void OnButton(BoxAnswer nAnswer) override
    {
        if (nAnswer == IDOK)
            Accept();
        // OK ends the dialog only once a file is chosen; after entering a folder or a refusal it
        // stays open.
        if (nAnswer != IDOK || chosen)
            cModalDialog::OnButton(nAnswer);
    }

    void OfferName(const std::string& sName)
    {
        SetWindowTextA(hName, sName);
        // Selects the whole name, so that typing replaces it.
        SendMessageA(hName, EM_SETSEL, 0, -1);
    }

    void Enter(const HostPath& newFolder)
    {
        folder = newFolder;
        std::vector<FolderEntry> aEntries = ListFolder(folder);
        std::erase_if(aEntries, [this](const FolderEntry& entry) {
            return entry.bFolder ? entry.sName.starts_with('.')
                                 : !MatchesPattern(entry.sName, request.sPattern);
        });
        // Added after the filtering, which would drop it for its leading dot. A root has no parent
        // and gets no such entry.
        if (folder.has_relative_path())
            aEntries.insert(aEntries.begin(), {PARENT_FOLDER, true});
        pList->Show(std::move(aEntries));
        Repaint();
    }

    // Goes into the selected or named folder, or else takes the named file.
    void Accept()
    {
        const std::string sName = GetWindowTextA(hName);
        // A selected folder comes before the name field. Enter replaces the entries that pEntry
        // points into, so the new path is built first and pEntry is not used afterwards.
        if (const FolderEntry* pEntry = pList->Selected(); pEntry && pEntry->bFolder) {
            Enter(Resolve(folder, pEntry->sName));
        } else if (sName.find_first_not_of(' ') == std::string::npos) {
            return;
        } else if (IsFolder(Resolve(folder, sName))) {
            Enter(Resolve(folder, sName));
            OfferName("");
        } else if (const HostPath file = ResolveFile(folder, sName, request.sPattern); MayTake(file)) {
            chosen = Chosen(file);
        } else {
            // Refused: the name is offered again, selected, to be corrected.
            OfferName(sName);
        }
    }

    bool MayTake(const HostPath& file) const
    {
        const auto Say = [&](const char* szText, U32 nType) {
            return MessageBoxA(hWnd, DisplayName(ToProgramPath(file.filename())) + szText,
                               GetWindowTextA(hWnd), nType);
        };
        std::error_code error;
        // With an error code, a failed check counts as "does not exist" instead of throwing.
        const bool bExists = std::filesystem::exists(file, error);
        if (!IsFolder(file.parent_path()))
            Say("\rDer Ordner wurde nicht gefunden.", MB_ICONERROR);
        else if (nPurpose == PURPOSE_Open && !bExists)
            Say("\rDie Datei wurde nicht gefunden.", MB_ICONERROR);
        else if (nPurpose == PURPOSE_Save && bExists)
            return Say(" ist bereits vorhanden.\rMöchten Sie die Datei ersetzen?"_l1,
                       MB_YESNO | MB_ICONQUESTION) == IDYES;
        else
            return true;
        return false;
    }

    const OPENFILENAMEA request;
    const Purpose nPurpose;
    const std::shared_ptr<cFileList> pList = std::make_shared<cFileList>();
    HWND hName;
    HostPath folder;
    std::optional<ChosenFile> chosen;
};

std::optional<ChosenFile> AskForFile(const OPENFILENAMEA& request, Purpose nPurpose)
{
    // No answer means that the dialog is shown, and an empty one counts as cancelled. Any other is
    // resolved like a typed name, but without the checks and questions of MayTake.
    const std::optional<std::string> sAnswer = AskFileDialogAnswerer(request);
    if (!sAnswer)
        return std::make_shared<cFileDialog>(request, nPurpose)->Ask();
    if (sAnswer->empty())
        return std::nullopt;
    return Chosen(ResolveFile(FirstFolder(request), *sAnswer, request.sPattern));
}

} // namespace

std::optional<ChosenFile> GetOpenFileNameA(const OPENFILENAMEA& request)
{
    return AskForFile(request, PURPOSE_Open);
}

std::optional<ChosenFile> GetSaveFileNameA(const OPENFILENAMEA& request)
{
    return AskForFile(request, PURPOSE_Save);
}
