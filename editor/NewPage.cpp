// The new-page procedure: the New Template dialog's choice turned into the
// page.

#include "editor/Unit1.h"

#include "generators/Unit2.h"
#include "page/PageSkeleton.h"

void TForm1::OfficeButton1Click(TObject*)
{
    Form2->ShowModal();
    int choice = Form2->Label2->Caption() == "Orvelin" ? Form2->SelectedPosition() : -1;
    switch (choice) {
    case 0:  // "Blank Document"
        Page().NewBlank();
        break;
    case 1:  // "Default Template"
        Page().NewSkeleton(Form2->Edit1->Text());
        break;
    case 2: {  // "Alphabetical", read through the dialog's hidden rich edit
        const char* name = Page().UpperCase() ? "/Alphabet.lat" : "/Alphabet2.lat";
        Page().NewFromTemplate(Edit3->Text() + name, *Form2->RichEdit1);
        break;
    }
    default:
        break;
    }
    // Every new page starts without a file, so that no later Save can
    // overwrite the file that was open before.
    if (choice >= 0)
        Edit1->SetText("Untitled");
    if (choice == 1)
        Form2->Edit1->SetText(kDefaultTitle);
    Form2->Label2->SetCaption("Orvelin");
}
