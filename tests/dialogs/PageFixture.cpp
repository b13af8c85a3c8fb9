/*
 * Builds the page window the way the main window holds its page controls, and after each test
 * forgets the page and every dialog listed in CORVANA_PAGE_DIALOGS, so that Dialog() makes each
 * one afresh over the next test's page instead of returning the old object.
 */
#include "tests/dialogs/PageFixture.h"

#include "page/PageSkeleton.h"

TPageWindow::TPageWindow(TComponent* owner)
    : TForm(owner)
{
    Name = "PageWindow";
    SetBounds(0, 0, 600, 400);
    Edit2 = NewControl<TEdit>(this, this, "Edit2");
    Edit2->SetText("\"");
    Edit2->SetVisible(false);
    Edit4 = NewControl<TEdit>(this, this, "Edit4");
    // Only the exact text "Upercase" makes the page upper case.
    Edit4->SetText("Upercase");
    Edit4->SetVisible(false);
    RichEdit2 = NewControl<TRichEdit>(this, this, "RichEdit2");
    RichEdit2->SetVisible(false);
    RichEdit3 = NewControl<TRichEdit>(this, this, "RichEdit3");
    RichEdit3->SetVisible(false);
    RichEdit3->PlainText = true;
    RichEdit1 = NewControl<TRichEdit>(this, this, "RichEdit1", 0, 0, 600, 400);
    RichEdit1->PlainText = true;
    RichEdit1->SetWordWrap(false);
    RichEdit1->SetText(PageSkeleton(true, kDefaultTitle));
    // Cleared after the skeleton goes in, so the page starts out unchanged.
    RichEdit1->SetModified(false);
    // Made last, from controls that already exist by now.
    m_page = std::make_unique<TPage>(
        TPageControls { .editor = *RichEdit1, .files = *RichEdit2, .scratch = *RichEdit3, .quote = *Edit2, .tagCase = *Edit4 });
}

#define CORVANA_FORGET_DIALOG(n) Form##n = nullptr;

void PageTest::TearDown()
{
    ScriptedDesktopTest::TearDown();
    PageWindow = nullptr;
    CORVANA_PAGE_DIALOGS(CORVANA_FORGET_DIALOG)
}
