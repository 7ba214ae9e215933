/*
 * Tests edit fields, message boxes and file dialogs by playing the user with clicks and keys. A
 * box or file dialog holds up its caller, so it is opened from a second thread or from the main
 * window's handler while the test goes on to answer it. The main window counts the messages that
 * it gets, which shows what a dialog has kept to itself or let through. The file dialogs' results
 * are put into the fixture's strings, to be read once the dialog has closed.
 */
#include "platform/latin1.h"
#include "platform/probe.h"

namespace {

void ClickButton(BoxAnswer nAnswer)
{
    Click(CentreInHost(GetDlgItem(OpenDialog(), nAnswer)));
}

using Edits = cWindowTest;

TEST_F(Edits, TakeKeysWhileTheyHaveTheFocusAndReportOnlyThePlayersChanges)
{
    const HWND hEdit = CreateWindowExA("EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE,
                                       RectAt(10, 10, 60, 40), main.hWnd, 195);
    SetWindowTextA(hEdit, "Erz\r\nund Kohle im Berg");
    EXPECT_EQ(main.Count(WM_COMMAND), 0);

    Click({65, 15}); // beyond the end of the first line
    // The two backspaces take back the line break and the letter, Delete then joins the two lines,
    // and the blank parts the words again. That makes six changes, while SetWindowTextA above
    // reported none.
    TypeText("ä\r\b\b"_l1);
    PressKey(VK_DELETE);
    TypeText(" ");
    EXPECT_EQ(GetWindowTextA(hEdit), "Erz und Kohle im Berg");
    EXPECT_EQ(main.Count(WM_COMMAND), 6);
    EXPECT_EQ(main.Last(WM_COMMAND).wParam, MAKELONG(195, EN_CHANGE));

    // The field is too narrow for the text, so Down and Home lead to the start of a wrapped line
    // and not of a new paragraph.
    PressKey(VK_DOWN);
    PressKey(VK_HOME);
    TypeText("*");
    EXPECT_EQ(GetWindowTextA(hEdit), "Erz und *Kohle im Berg") << "the line was wrapped";

    // The click outside takes the focus from the field, so "x" goes to the main window. So does
    // "y", once the field that had the focus again is closed.
    Click({300, 300});
    TypeText("x");
    SetFocus(hEdit);
    SendMessageA(hEdit, WM_CLOSE);
    TypeText("y");
    EXPECT_EQ(main.Count(WM_CHAR), 2);
}

TEST_F(Edits, TypingReplacesTheSelectionInCapitals)
{
    const HWND hEdit =
        CreateWindowExA("EDIT", "OK", WS_CHILD | WS_VISIBLE | ES_UPPERCASE, RectAt(2, 0, 20, 10), main.hWnd);
    SetFocus(hEdit);
    // From 0 to -1 is the whole text. The Return typed below adds nothing, as the field has one
    // line.
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    TypeText("tempo für\r"_l1);
    EXPECT_EQ(GetWindowTextA(hEdit), "TEMPO FÜR"_l1);
}

class Dialogs : public cWindowTest {
protected:
    Dialogs() { LetDialogsOpen(); }

    void Ask(decltype(GetOpenFileNameA)* pfnDialog, const std::string& sFolder, const std::string& sFile = "")
    {
        // The strings are captured by value, since the thread may still need them after Ask has
        // returned.
        hAsker = StartThread("Asker", [=, this] {
            const auto chosen = pfnDialog({main.hWnd, "Games (*.DMS)", "*.DMS", sFolder, sFile});
            sChosen = chosen ? chosen->sPath.substr(TempPath().size()) : "(cancelled)";
            sChosenName = chosen ? chosen->sPath.substr(chosen->nFileOffset) : "";
        });
    }

    static void DoubleClickRow(int nRow)
    {
        // The rows are 18 pixels high, so row 1 is clicked at 98 below the dialog's top. The clock
        // stands still between the clicks, which makes them a double click.
        const POINT pt = TopLeft(RectInHost(OpenDialog())) + POINT{100, 80 + 18 * nRow};
        Click(pt);
        Click(pt);
    }

    HANDLE hAsker;
    std::string sChosen;
    std::string sChosenName;
};

TEST_F(Dialogs, ABoxTakesTheInputWhileItsThreadsWindowsGoOn)
{
    std::vector<BoxAnswer> aAnswers;
    // The box is opened inside the handler, so the main window's thread waits in it. The timer's
    // three messages must come through all the same, while the click at (5, 5) must not.
    main.handler = [&](const MSG& message) -> std::optional<LRESULT> {
        if (message.message != WM_CLOSE)
            return {};
        aAnswers.push_back(MessageBoxA(main.hWnd, "Spiel beenden?", "DELVMOOR", MB_YESNO | MB_ICONQUESTION));
        return 0;
    };
    const Screenshot before = TakeScreenshot();
    SetTimer(main.hWnd, 1, 100);
    CloseHostWindow();
    Click({5, 5});
    AdvanceClock(300);
    KeepScreenshot("question");
    EXPECT_EQ(main.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(main.Count(WM_TIMER), 3);
    ClickButton(IDYES);

    // Return takes Yes, which has the focus at first, and Tab moves on to No. Escape means No, and
    // the letter j means Yes.
    for (const char* szKeys : {"\r", "\t\r", "\x1B", "j"}) {
        CloseHostWindow();
        TypeText(szKeys);
    }
    EXPECT_EQ(aAnswers, (std::vector{IDYES, IDYES, IDNO, IDNO, IDYES}));
    EXPECT_EQ(main.Count(WM_CHAR), 0);
    EXPECT_TRUE(TakeScreenshot() == before);
    // The handler refers to aAnswers, which ends with this test.
    main.handler = nullptr;
}

TEST_F(Dialogs, ABoxNeedsNoWindowFitsAnyTextAndLeavesThreadMessagesAlone)
{
    DestroyWindow(main.hWnd);
    MSG message;
    hAsker = StartThread("Asker", [&] {
        std::string sText = "Beim Speichern wurde ein Fehler festgestellt.\r";
        for (int nWord = 0; nWord < 30; ++nWord)
            sText += "Datenträger "_l1;
        // The last word is a hundred letters without a blank, so wrapping between words is not
        // enough to fit it in.
        MessageBoxA(main.hWnd, sText + std::string(100, 'W'), "DELVMOOR", MB_OKCANCEL | MB_ICONERROR);
        PeekMessageA(&message);
    });
    // Arrives while the box is open. The box must leave it in the queue, where the thread finds it
    // afterwards.
    PostThreadMessageA(GetThreadId(hAsker), WM_USER);
    KeepScreenshot("error");
    EXPECT_TRUE(RectContains({0, 0, 640, 480}, RectInHost(OpenDialog())));
    CloseHostWindow();
    EXPECT_EQ(message.message, WM_USER);
}

TEST_F(Dialogs, SavingAsksAboutTheFileThatWillReallyBeOverwritten)
{
    WriteHostFile(TempPath("data/delvmoor/Höhle.DMS"), "");
    // The folder does not exist, so the dialog falls back on data/delvmoor. The name lacks its
    // extension and differs in case from the file there, and still the question must come.
    Ask(GetSaveFileNameA, TempPath("gone"), "höhle"_l1);
    const HWND hDialog = OpenDialog();
    PressKey(VK_RETURN);
    // The second Return must not answer the question that the first has raised: its No is still
    // there to be clicked, and leads back to the same dialog.
    PressKey(VK_RETURN, true);
    KeepScreenshot("overwrite");
    ClickButton(IDNO);
    EXPECT_EQ(OpenDialog(), hDialog);
    TypeText("Grube\r");
    EXPECT_EQ(sChosen, "\\data\\delvmoor\\Grube.dms");

    Ask(GetSaveFileNameA, "", "höhle"_l1);
    ClickButton(IDOK);
    ClickButton(IDYES);
    // The name is the one that the file already has, not the one that was typed.
    EXPECT_EQ(sChosenName, "Höhle.DMS"_l1);
}

TEST_F(Dialogs, OpeningWalksFoldersByMouseAndKeysAndWantsAFileThatExists)
{
    WriteHostFile(TempPath("games/a.txt"), "");
    for (char cName = 'a'; cName <= 'p'; ++cName)
        WriteHostFile(TempPath("games/old/") + cName + ".dms", "");

    Ask(GetOpenFileNameA, TempPath("games"));
    DoubleClickRow(1);
    PressKey(VK_NEXT);
    KeepScreenshot("open");
    // By now the last file, p, is reached, so one row up is o.
    PressKey(VK_NEXT);
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    EXPECT_EQ(sChosen, "\\games\\old\\o.dms");

    Ask(GetOpenFileNameA, TempPath("games"));
    // a.txt does not fit the pattern and there is no a.dms, so a box says so. The next Return
    // closes it, and OLD is then found as a folder in spite of its capitals. Row 2 there is b.
    TypeText("a\r");
    EXPECT_EQ(ShownBoxes().size(), 1);
    TypeText("\rOLD\r");
    DoubleClickRow(2);
    EXPECT_EQ(sChosen, "\\games\\old\\b.dms");

    Ask(GetOpenFileNameA, TempPath("games"));
    PressKey(VK_ESCAPE);
    EXPECT_EQ(sChosen, "(cancelled)");
}

TEST_F(Dialogs, AModelessOneIsServedWithoutItsCreatorAndTakesNoInput)
{
    UseResources(
        {{RT_DIALOG, 9,
          EncodeDialog({.cx = 100, .cy = 40, .aItems = {{.sClass = ANIMATE_CLASS, .cx = 100, .cy = 40}}})}});
    HWND hDialog;
    // The thread that creates the dialog has ended before the first check, so its drawing and its
    // closing must be served elsewhere.
    RunsToItsEnd([&] { hDialog = CreateDialogA(9, [](HWND, UINT, WPARAM, LPARAM) { return false; }); });
    EXPECT_NE(ShownAt(320, 240), BLUE);
    TypeText("x");
    EXPECT_EQ(main.Count(WM_CHAR), 1);
    PostMessageA(hDialog, WM_CLOSE);
    Settle();
    EXPECT_EQ(ShownAt(320, 240), BLUE);
}

} // namespace
