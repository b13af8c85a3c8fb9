// The Form Field dialog: the element of each type in both tag cases, the
// fields each type makes usable, and what stays from one opening to the next.

#include "tests/dialogs/ElementDialogFixture.h"

using FormFieldDialogTest = DialogsTest<TForm21>;

namespace {

// Builds an action that picks a listed type with the arrow keys, then types the name and value. It
// presses no button itself.
std::function<void(TForm21*)> field(const char* type, const char* name, const char* value)
{
    return [=](TForm21* d) {
        // The type is picked before the fields are typed, because picking a type can clear the
        // numbers, as the "numbers typed, then Text picked" entry shows.
        PickWithArrows(d->ComboBox1, type);
        Retype({ { d->Edit1, name }, { d->Edit2, value } });
    };
}

// The type picked (typed, where it is none of the list), then whether the
// value, the first and the second number are usable, and the numbers' labels.
std::function<void(TForm21*)> looks(const std::string& type, bool value, bool first, bool second, const char* label4,
    const char* label5 = "Max Length")
{
    // The action checks what the type makes usable and then cancels, so each entry built with it
    // writes nothing.
    return [=](TForm21* d) {
        // "Anything" is in no list item, so it can only be typed. Every other type is reached with
        // the arrow keys.
        type == "Anything" ? Retype(d->ComboBox1, type) : PickWithArrows(d->ComboBox1, type);
        // A number counts as usable only when both its edit and its up-down are enabled: Edit3
        // with UpDown1, Edit4 with UpDown2.
        EXPECT_EQ(std::tuple(d->Edit2->Enabled(), d->Edit3->Enabled() && d->UpDown1->Enabled(),
                      d->Edit4->Enabled() && d->UpDown2->Enabled(), d->Label4->Caption(), d->Label5->Caption()),
            std::tuple(value, first, second, label4, label5)) << type;
        ClickOn(d->Button2);
    };
}

}

TEST_F(FormFieldDialogTest, EachTypeWritesItsElementAndStaysForTheNextOpening)
{
    // Before any opening the first number shows "0" and is disabled.
    EXPECT_EQ(std::tuple(Form21->Edit3->Text(), Form21->Edit3->Enabled()), std::tuple("0", false));
    // The first opening, checked alone, writes a checkbox input, so the type box starts on
    // Checkbox.
    EXPECT_EQ(Use<TForm21>([](TForm21*) {}, &TForm21::Button1).text, "<INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\">");
    // The entries run in order and the type stays between openings, so each looks entry starts
    // from the type the entry before it left. The written entries show these rules. A select list
    // drops the value. A text area writes ROWS unquoted and no VALUE. A text input adds SIZE and
    // MAXLENGTH only when given. "checkbox" typed in lowercase matches no list item and writes
    // nothing.
    ExpectVisits<TForm21>({
        { "the check box again", [](TForm21*) {},
            "<INPUT TYPE=\"CHECKBOX\" NAME=\"\" VALUE=\"\">", "<input type=\"checkbox\" name=\"\" value=\"\">" },
        { "Select List: neither value nor numbers", looks("Select List", false, false, false, "Rows") },
        { "Checkbox: a value", looks("Checkbox", true, false, false, "Rows") },
        { "Text: value, size and length", looks("Text", true, true, true, "Size") },
        { "Submit Button: a value", looks("Submit Button", true, false, false, "Size") },
        { "Text Area: value, rows and columns", looks("Text Area", true, true, true, "Rows", "Columns") },
        // Up the list past Text and Select List, each relabelling on the way.
        { "Hidden: a value", looks("Hidden", true, false, false, "Rows") },
        { "a type of no list item: everything", looks("Anything", true, true, true, "Rows", "Columns") },
        { "numbers typed, then Text picked: they are cleared", [](TForm21* d) {
              // The unlisted type makes both numbers usable, so they can take text.
              Retype({ { d->ComboBox1, "Anything" }, { d->Edit3, "3" }, { d->Edit4, "4" } });
              PickWithArrows(d->ComboBox1, "Text");
              // Switching to Text empties both numbers that were typed under the unlisted type.
              EXPECT_EQ(std::tuple(d->Edit3->Text(), d->Edit4->Text()), std::tuple("", ""));
              ClickOn(d->Button2);
          } },
        { "hidden", field("Hidden", "id", "7"),
            "<INPUT TYPE=\"HIDDEN\" NAME=\"id\" VALUE=\"7\">", "<input type=\"hidden\" name=\"id\" value=\"7\">" },
        { "radio", field("Radio Button", "r", "a"),
            "<INPUT TYPE=\"RADIO\" NAME=\"r\" VALUE=\"a\">", "<input type=\"radio\" name=\"r\" value=\"a\">" },
        { "reset", field("Reset Button", "", "Clear"),
            "<INPUT TYPE=\"RESET\" NAME=\"\" VALUE=\"Clear\">", "<input type=\"reset\" name=\"\" value=\"Clear\">" },
        { "submit", field("Submit Button", "s", "Go"),
            "<INPUT TYPE=\"SUBMIT\" NAME=\"s\" VALUE=\"Go\">", "<input type=\"submit\" name=\"s\" value=\"Go\">" },
        { "select list", field("Select List", "pick", "ignored"),
            "<SELECT NAME=\"pick\"></SELECT>", "<select name=\"pick\"></select>" },
        { "text area with rows", [](TForm21* d) { field("Text Area", "msg", "")(d); Retype(d->Edit3, "5"); },
            "<TEXTAREA NAME=\"msg\" ROWS=5></TEXTAREA>", "<textarea name=\"msg\" rows=5></textarea>" },
        { "a type of no list item", [](TForm21* d) { Retype(d->ComboBox1, "checkbox"); }, "", "" },
        { "text with a size", [](TForm21* d) { field("Text", "q", "")(d); Retype(d->Edit3, "20"); },
            "<INPUT TYPE=\"TEXT\" NAME=\"q\" VALUE=\"\" SIZE=20>", "<input type=\"text\" name=\"q\" value=\"\" size=20>" },
        { "text with both", [](TForm21* d) { field("Text", "q", "x")(d); Retype(d->Edit3, "20"); Retype(d->Edit4, "8"); },
            "<INPUT TYPE=\"TEXT\" NAME=\"q\" VALUE=\"x\" SIZE=20 MAXLENGTH=8>",
            "<input type=\"text\" name=\"q\" value=\"x\" size=20 maxlength=8>" },
    }, [](TForm21* d) { return Emptied({ d->Edit1, d->Edit2, d->Edit3, d->Edit4 }) && HasFocus(d, d->Edit1); });
    // The type stays, and what it makes usable.
    EXPECT_EQ(std::tuple(Form21->ComboBox1->Text(), Form21->Edit3->Enabled(), Form21->Label4->Caption()),
        std::tuple("Text", true, "Size"));
}
