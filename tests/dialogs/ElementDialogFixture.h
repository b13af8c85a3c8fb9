#pragma once
// Element dialogs used as the user uses them: opened over a page, filled in
// by typing and clicking, left with the mouse or the keyboard; what the page
// gained is compared with the element expected in both tag cases. Each
// dialog's tests are one table of visits.

#include "tests/dialogs/PageFixture.h"

#include <QString>

// What the page gained at the caret, and where the caret stands in it.
struct TInserted {
    std::string text;
    int caret = 0;
};

// One visit to a dialog: what the user does there, and what the page then
// holds at the caret in upper case and in lower case, the caret that many
// characters before the end of it. The quote, and a selection of that many
// characters after the caret, are the row's where it says so.
template<class Form>
struct TVisit {
    const char* story;
    std::function<void(Form*)> act;
    std::string upper;
    std::string lower;
    int caretBack = 0;
    const char* quote = "\"";
    int selected = 0;
};

class ElementDialogTest : public PageTest {
protected:
    // Opens the dialog with the launcher over a line of text, unchanged
    // since its last save, the `selected` characters after the caret
    // selected; lets `use` work it, presses the button `press` where the
    // dialog is still open (which should close it), and returns what the page
    // gained in their place. The dialog shows once (and each window it
    // opens in its turn, which `NextWindow` works), is closed after, and
    // leaves the scratch editor empty.
    template<class Form>
    TInserted Use(const std::function<void(Form*)>& use, TButton* Form::*press = nullptr, TLauncher launcher = &OpenDialog<Form>,
        int selected = 0)
    {
        // The caret in the middle of a line of a page of ASCII text.
        const std::string before = "<P>\nab|cd\n</P>";
        const int start = 6;
        SetPage(before, start, selected);
        PageWindow->RichEdit1->SetModified(false);
        std::vector<TForm*> windows;  // the dialog, then each window it opens in its turn
        StillOpen = Pressed = false;
        InModal = [&](TForm* form) {
            windows.push_back(form);
            if (windows.size() > 1)
                return NextWindow(form);
            use(static_cast<Form*>(form));
            Pressed = press && form->Visible() && form->ModalResult() == mrNone;
            if (Pressed)
                ClickOn(static_cast<Form*>(form)->*press);
            // A dialog left open would hold the test: close it.
            if (form->Visible() && form->ModalResult() == mrNone)
                StillOpen = true, form->Close();
        };
        Do(launcher);
        EXPECT_EQ(std::tuple(windows.empty() ? 0 : std::ranges::count(windows, windows[0]),
                      std::ranges::count_if(windows, [](TForm* w) { return w->Visible(); }), PageWindow->RichEdit3->Text()),
            std::tuple(1, 0, ""));
        for (const auto& check : std::exchange(m_whenClosed, {}))
            check();
        return { Gained(before, start, std::size_t(selected)), PageWindow->RichEdit1->SelStart() - start };
    }
    // The last dialog used was left open and had to be closed; `press` was
    // pressed, `use` having left the dialog open.
    bool StillOpen = false;
    bool Pressed = false;
    // What the user does in a window the dialog opens in its turn, and how
    // they leave it; a dialog that opens none by default.
    std::function<void(TForm*)> NextWindow = [](TForm* window) {
        ADD_FAILURE() << "\"" << window->Caption() << "\" opened";
        window->Close();
    };

    // The dialog's table: each row's visit in upper case, then in lower
    // case, `ok` pressed where the user left the dialog open. Where `cancel`
    // is given, the input of a row that leaves the dialog open is also left
    // by Cancel, by Escape and by the close box, writing nothing. Every
    // opening, and one more at the end, finds the dialog as `isReset` says.
    template<class Form>
    void ExpectVisits(const std::vector<TVisit<Form>>& visits, const std::function<bool(Form*)>& isReset,
        TButton* Form::*ok = &Form::Button1, TButton* Form::*cancel = &Form::Button2)
    {
        const std::pair<const char*, std::function<void(Form*)>> waysOut[] = {
            { "Cancel", [=](Form* d) { ClickOn(d->*cancel); } },
            // Escape presses Cancel where Cancel is the window's cancel
            // button, else does nothing: the user gives up with the close box.
            { "Escape", [=](Form* d) {
                 KeyAtFocus(d->Widget(), Qt::Key_Escape);
                 EXPECT_EQ(d->ModalResult() == mrNone, !(d->*cancel)->Cancel) << "Escape on " << d->Caption();
                 if (d->ModalResult() == mrNone)
                     CloseBox(d);
             } },
            { "the close box", [](Form* d) { CloseBox(d); } },
        };
        for (const TVisit<Form>& row : visits) {
            ExpectVisit(row, isReset, ok, "Upercase", row.upper);
            const bool leftOpen = Pressed;
            ExpectVisit(row, isReset, ok, "Lowercase", row.lower);
            if (cancel && leftOpen)
                for (const auto& [way, leave] : waysOut)
                    ExpectVisit(row, isReset, ok, "Upercase", "", way, leave);
        }
        Use<Form>([&](Form* d) { EXPECT_TRUE(isReset(d)) << "the opening after the last visit"; }, cancel ? cancel : ok);
    }

    // A check of the dialog once the visit has closed it.
    void WhenClosed(const std::function<void()>& check) { m_whenClosed.push_back(check); }

private:
    // One visit of a row in the tag case: the row's input, then `leave`
    // (or `ok`, where the dialog is still open). The page gains `want` (only
    // a visit that writes changes the page) and shows no message the row
    // does not take off `Questions` itself.
    template<class Form>
    void ExpectVisit(const TVisit<Form>& row, const std::function<bool(Form*)>& isReset, TButton* Form::*ok, const char* tagCase,
        const std::string& want, const char* way = nullptr, const std::function<void(Form*)>& leave = nullptr)
    {
        PageWindow->Edit4->SetText(tagCase);
        PageWindow->Edit2->SetText(row.quote);
        bool reset = false;
        TInserted got = Use<Form>([&](Form* d) {
            reset = isReset(d);
            row.act(d);
            if (leave)
                leave(d);
        }, ok, &OpenDialog<Form>, leave ? 0 : row.selected);
        const int caret = int(QString::fromStdString(want).size()) - (leave ? 0 : row.caretBack);  // in characters
        EXPECT_EQ(std::tuple(reset, StillOpen, got.text, got.caret, PageWindow->RichEdit1->SelLength(),
                      PageWindow->RichEdit1->Modified(), std::exchange(Questions, {}).size(), std::exchange(Errors, {})),
            std::tuple(true, false, want, caret, 0, !want.empty(), 0u, std::vector<std::string> {}))
            << row.story << ", tag case \"" << tagCase << "\"" << (way ? ", then " : "") << (way ? way : "");
    }

    std::vector<std::function<void()>> m_whenClosed;
};

// The tests of these dialogs: each is made over the page before the test.
template<class... Forms>
using DialogsTest = With<ElementDialogTest, Forms...>;
