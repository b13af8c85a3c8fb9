// The document commands of the main window: New, Open, Save, Save As,
// Insert, Exit, the clipboard and undo commands, and the rules that enable
// their controls.

#include "editor/Unit1.h"
#include "platform/FormBuilder.h"

#include "platform/Clipboard.h"
#include "platform/Dialogs.h"

namespace {

bool discardChangesAllowed(const TPage& page)
{
    if (!page.Modified())
        return true;
    return MessageDlg("Are you sure you want to discard the changes?", mtConfirmation, mbYes | mbNo) == mrYes;
}

// A file was chosen in the dialog (an empty name counts as none).
bool fileChosen(TOpenDialog* dialog) { return dialog->Execute() && !dialog->FileName.empty(); }

}

void TForm1::putUp(TitaMenuButton* button) { button->SetDown(false); }

void TForm1::New1Click(TObject*)
{
    putUp(itaMenuButton1);
    if (discardChangesAllowed(Page()))
        OfficeButton1->Click();
}

void TForm1::Open1Click(TObject*)
{
    putUp(itaMenuButton1);
    if (discardChangesAllowed(Page()))
        OfficeButton12->Click();
}

void TForm1::OfficeButton12Click(TObject*)
{
    // A cancelled dialog or an empty file name returns here, leaving both the page and Edit1 as
    // they were.
    if (!fileChosen(OpenDialog1))
        return;
    Page().Load(OpenDialog1->FileName);
    // Edit1 holds the page's path, which a later Save writes back to.
    Edit1->SetText(OpenDialog1->FileName);
}

void TForm1::Save1Click(TObject* sender)
{
    putUp(itaMenuButton1);
    // "Untitled" marks a page with no file yet, so Save becomes Save As; if that dialog is
    // cancelled, nothing is written.
    if (Edit1->Text() == "Untitled") {
        Saveas1Click(sender);
        return;
    }
    Page().SaveTo(Edit1->Text());
}

void TForm1::Saveas1Click(TObject*)
{
    putUp(itaMenuButton1);
    if (!fileChosen(SaveDialog1))
        return;
    Page().SaveTo(SaveDialog1->FileName);
    // Edit1 changes only after SaveTo, so later plain Saves go to the newly chosen file.
    Edit1->SetText(SaveDialog1->FileName);
}

void TForm1::Insert1Click(TObject*)
{
    putUp(itaMenuButton1);
    if (!fileChosen(OpenDialog2))
        return;
    // Insert adds the file's contents to the page and leaves Edit1 alone, so the page keeps its
    // own path.
    Page().InsertFile(OpenDialog2->FileName);
}

void TForm1::Exit1Click(TObject*)
{
    putUp(itaMenuButton1);
    // Exit asks about unsaved changes exactly as closing the window does.
    Close();
}

void TForm1::Undo1Click(TObject*)
{
    putUp(itaMenuButton2);
    RichEdit1->Undo();
}

void TForm1::ToolbarButton975Click(TObject*)
{
    RichEdit1->CutToClipboard();
    // Cut and Paste change the text, so they call OfferSave, as each key press does in
    // RichEdit1KeyDown; Copy does not.
    Page().OfferSave();
}

void TForm1::ToolbarButton978Click(TObject*) { RichEdit1->CopyToClipboard(); }

void TForm1::ToolbarButton979Click(TObject*)
{
    RichEdit1->PasteFromClipboard();
    Page().OfferSave();
}

void TForm1::SelectAll2Click(TObject*) { RichEdit1->SelectAll(); }

void TForm1::RichEdit1KeyDown(TObject*, std::uint16_t&, TShiftState) { Page().OfferSave(); }

void TForm1::RichEdit1SelectionChange(TObject*)
{
    // Paste depends only on the clipboard holding text; Cut and Copy need a selection, so a
    // SelLength of 0 disables both.
    ToolbarButton979->SetEnabled(ClipboardHasText());
    bool selected = RichEdit1->SelLength() > 0;
    ToolbarButton975->SetEnabled(selected);
    ToolbarButton978->SetEnabled(selected);
}

void TForm1::PopupMenu1Popup(TObject*)
{
    Paste1->Enabled = ClipboardHasText();
    bool selected = RichEdit1->SelLength() > 0;
    Cut1->Enabled = selected;
    Copy1->Enabled = selected;
    // Undo stays enabled whether or not there is anything to undo.
    Undo1->Enabled = true;
}

void TForm1::PopupMenu6Popup(TObject*)
{
    Paste2->Enabled = ClipboardHasText();
    bool selected = RichEdit1->SelLength() > 0;
    Cut2->Enabled = selected;
    Copy2->Enabled = selected;
    // These names pick this context menu's own View items, whose check marks follow the bars and
    // the panel.
    checkViewItems("MainToolbar3", "StandardToolbar3", "MiscToolbar2", "ShowHidePanel2");
}
