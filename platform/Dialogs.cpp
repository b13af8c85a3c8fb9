/*
 * Shows message boxes in three calling styles, MessageDlg, ShowMessage and MessageBox, each
 * converted to a TQuestion and run by runBox. When QuestionResponder is set it answers instead of
 * any window, and its return value is the result. Otherwise a modal QMessageBox over OpenerWindow
 * gets one button per requested choice, and the clicked button maps back to a modal result.
 * MessageBox also translates its flags in and its result out.
 */
#include "platform/Dialogs.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/TextCodec.h"
#include "platform/Types.h"

#include <QMessageBox>
#include <QPushButton>

TQuestionResponder QuestionResponder;

namespace {

const char* typeCaption(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "Warning";
    case mtError:
        return "Error";
    case mtInformation:
        return "Information";
    case mtConfirmation:
        return "Confirm";
    case mtCustom:
        break;
    }
    return "";
}

int runBox(const TQuestion& q)
{
    // The responder's value is returned as the result, whatever it is.
    if (QuestionResponder)
        return QuestionResponder(q);
    // Reactivates the window that was active before the box once the box has closed.
    TModalHandBack handBack;
    QMessageBox box(OpenerWindow());
    box.setWindowTitle(BytesToQString(q.Caption));
    box.setText(BytesToQString(q.Text));
    switch (q.Type) {
    case mtWarning:
        box.setIcon(QMessageBox::Warning);
        break;
    case mtError:
        box.setIcon(QMessageBox::Critical);
        break;
    case mtInformation:
        box.setIcon(QMessageBox::Information);
        break;
    case mtConfirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case mtCustom:
        break;
    }
    struct Choice {
        TMsgDlgBtn bit;
        const char* text;
        int result;
    };
    static const Choice choices[] = {
        { mbYes, "&Yes", mrYes }, { mbNo, "&No", mrNo }, { mbOK, "OK", mrOk },
        { mbCancel, "Cancel", mrCancel }, { mbAbort, "&Abort", mrAbort }, { mbRetry, "&Retry", mrRetry },
        { mbIgnore, "&Ignore", mrIgnore },
    };
    std::vector<std::pair<QAbstractButton*, int>> made;
    // Buttons follow the table's order, not the order of the bits, and the first one added is the
    // default. Escape goes to Cancel when present, else to No or OK; when both No and OK are
    // present, OK is set later and wins.
    for (const auto& c : choices) {
        if (!(q.Buttons & c.bit))
            continue;
        auto* b = box.addButton(QString::fromUtf8(c.text), QMessageBox::AcceptRole);
        made.emplace_back(b, c.result);
        if (made.size() == 1)
            box.setDefaultButton(static_cast<QPushButton*>(b));
        if (c.bit == mbCancel || (c.bit == mbNo && !(q.Buttons & mbCancel)) || (c.bit == mbOK && !(q.Buttons & mbCancel)))
            box.setEscapeButton(b);
    }
    box.exec();
    for (auto& [button, result] : made)
        if (box.clickedButton() == button)
            return result;
    // With no button clicked, for example when the box is closed another way: Cancel if offered,
    // else No, else OK.
    return (q.Buttons & mbCancel) ? mrCancel : (q.Buttons & mbNo) ? mrNo : mrOk;
}

}

int MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int)
{
    std::string caption = typeCaption(type);
    // mtCustom has no caption of its own, so the application's title stands in.
    if (caption.empty() && Application)
        caption = Application->Title;
    return runBox(TQuestion { caption, text, type, buttons });
}

void ShowMessage(const std::string& text)
{
    runBox(TQuestion { Application ? Application->Title : std::string(), text, mtCustom, mbOK });
}

int MessageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    TQuestion q { caption, text, mtCustom, mbOK };
    // The icon bits pick the type and the low four bits pick the buttons; unrecognised values keep
    // mtCustom and a single OK. Example: MB_YESNO | MB_ICONQUESTION gives a confirmation box with
    // Yes and No.
    switch (flags & 0xF0) {
    case MB_ICONSTOP:
        q.Type = mtError;
        break;
    case MB_ICONQUESTION:
        q.Type = mtConfirmation;
        break;
    case MB_ICONWARNING:
        q.Type = mtWarning;
        break;
    case MB_ICONINFORMATION:
        q.Type = mtInformation;
        break;
    }
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        q.Buttons = mbOK | mbCancel;
        break;
    case MB_YESNOCANCEL:
        q.Buttons = mbYesNoCancel;
        break;
    case MB_YESNO:
        q.Buttons = mbYes | mbNo;
        break;
    default:
        q.Buttons = mbOK;
    }
    switch (runBox(q)) {
    case mrYes:
        return IDYES;
    case mrNo:
        return IDNO;
    case mrCancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}
