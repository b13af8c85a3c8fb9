// The dialogs that write blocks of lines: Page Transfer, Scrolling Text,
// Map Name and Script, filled in and confirmed through their controls.

#include "tests/dialogs/ElementDialogFixture.h"

using ScriptBlockDialogsTest = DialogsTest<TForm9, TForm18, TForm22, TForm24>;

// The scrolling text's script with no message, line by line.
const char* const kScrollerEmpty = "<SCRIPT LANGUAGE=\"JavaScript\">\nfunction scrollit_r2l(seed)\n{\n"
    "var msg =\"\";\nvar out = \" \";\nvar c = 1;\n\n"
    "if (seed > 100) {\nseed--;\nvar cmd=\"scrollit_r2l(\" + seed + \")\";\ntimerTwo=window.setTimeout(cmd,100);\n}\n"
    "else if (seed <= 100 && seed > 0) {\nfor (c=0 ; c < seed ; c++) {\nout+=\" \";\n}\nout+=msg;\nseed--;\n"
    "var cmd=\"scrollit_r2l(\" + seed + \")\";\nwindow.status=out;\ntimerTwo=window.setTimeout(cmd,100);\n}\n"
    "else if (seed <= 0) {\nif (-seed < msg.length) {\nout+=msg.substring(-seed,msg.length);\nseed--;\n"
    "var cmd=\"scrollit_r2l(\" + seed + \")\";\nwindow.status=out;\ntimerTwo=window.setTimeout(cmd,100);\n}\nelse {\n"
    "window.status=\" \";\ntimerTwo=window.setTimeout(\"scrollit_r2l(100)\",75);\n}\n}\n}\n</SCRIPT>\n"
    "<BODY onload=\"scrollit_r2l(99)\">\n";

TEST_F(ScriptBlockDialogsTest, PageTransferWritesItsLinesInLowerCaseWhateverTheTagCaseAndEveryWayOutResets)
{
    // Page Transfer is always lower case, so both expected texts are the same.
    const std::string transfer = "<script language=\"JavaScript\">\nwindow.location=\"http://\"\n</script>\n";
    const std::string typed = "<script language=\"JavaScript\">\nwindow.location=\"http://example.com/<a b>.htm\"\n</script>\n";
    // With the browser check, written in the visit's single quote.
    const std::string check = "<script language='JavaScript'>\nbName = navigator.appName;\nif (bName == 'Netscape')\n"
                              "window.location='http://ns.example';\nelse window.location='http://other.example'\n</script>\n";
    const std::string switched = "<script language=\"JavaScript\">\nbName = navigator.appName;\nif (bName == \"Netscape\")\n"
                                 "window.location=\"http://x\";\nelse window.location=\"http://\"\n</script>\n";
    ExpectVisits<TForm9>({
        { "confirmed at once", [](TForm9*) {}, transfer, transfer },
        { "an address typed on after http://", [](TForm9* d) { TypeInto(d->Edit1, "example.com/<a b>.htm"); }, typed, typed },
        // Closed on the second panel, it opens again on the first.
        { .story = "the browser checked, an address for each", .act = [](TForm9* d) {
              // Ticking the box shows the second panel, grows the dialog from 159 to 188 and ticks
              // CheckBox2 as well.
              ClickOn(d->CheckBox1);
              EXPECT_EQ(std::tuple(d->Height(), d->Panel2->Visible(), d->Panel1->Visible(), d->CheckBox2->Checked()),
                  std::tuple(188, true, false, true));
              TypeInto(d->Edit2, "ns.example");  // focused, caret after "http://"
              TypeInto(d->Edit3, "other.example");
          }, .upper = check, .lower = check, .quote = "'" },
        // However the dialog is left, it is left on the first panel, no box
        // ticked and every address empty.
        { "the second panel, the first again, the second anew, an address typed", [this](TForm9* d) {
              ClickOn(d->CheckBox1);
              // Unticking CheckBox2 goes back to the first panel and unticks CheckBox1, at height
              // 159.
              ClickOn(d->CheckBox2);
              EXPECT_EQ(std::tuple(d->Panel1->Visible(), d->Panel2->Visible(), d->CheckBox1->Checked(), d->Height()),
                  std::tuple(true, false, false, 159));
              ClickOn(d->CheckBox1);
              TypeInto(d->Edit2, "x");
              // Checked as the dialog closes, before the next opening, so the reset happens on the
              // way out.
              WhenClosed([d] {
                  EXPECT_EQ(std::tuple(d->Panel1->Visible(), d->CheckBox1->Checked() || d->CheckBox2->Checked(),
                                d->Edit1->Text() + d->Edit2->Text() + d->Edit3->Text()), std::tuple(true, false, ""));
              });
          }, switched, switched },
    }, [](TForm9* d) {
        return d->Edit1->Text() == "http://" && d->Edit1->SelStart() == 7 && HasFocus(d, d->Edit1) && d->Panel1->Visible()
            && !d->Panel2->Visible() && d->Height() == 159 && !d->CheckBox1->Checked() && !d->CheckBox2->Checked();
    }, &TForm9::Button2, &TForm9::Button1);
}

TEST_F(ScriptBlockDialogsTest, ScrollingTextWritesItsThirtyEightLinesInEitherCase)
{
    // Thirty-eight lines, each ended by a newline, the BODY line last.
    EXPECT_EQ(std::ranges::count(std::string_view(kScrollerEmpty), '\n'), 38);
    std::string message = kScrollerEmpty;
    // The message goes between the empty quotes of var msg, as typed, its quotes and angle
    // brackets unchanged.
    message.insert(message.find("\";\nvar out"), "Sale \"now\" <b>");
    // The script is the same in either tag case.
    ExpectVisits<TForm18>({
        { "confirmed at once", [](TForm18*) {}, kScrollerEmpty, kScrollerEmpty },
        { "a message typed", [](TForm18* d) { TypeInto(d->Edit1, "Sale \"now\" <b>"); }, message, message },
    }, [](TForm18* d) { return d->Edit1->Text().empty() && d->Widget()->focusWidget() == d->Edit1->Widget(); });
}

TEST_F(ScriptBlockDialogsTest, MapNameWritesTheSkeletonInTheTagCase)
{
    // With no quote the attributes stand bare, and over a selection of three characters the block
    // takes their place.
    ExpectVisits<TForm22>({
        { "a name typed, then Enter", [](TForm22* d) {
              TypeInto(d->Edit1, "nav");
              // Enter in the name confirms the dialog.
              KeyOn(d->Edit1, Qt::Key_Return);
          }, "<MAP NAME=\"nav\">\n<AREA SHAPE=\"\" COORDS=\"\" HREF=\"\">\n</MAP>\n",
            "<map name=\"nav\">\n<area shape=\"\" coords=\"\" href=\"\">\n</map>\n" },
        { .story = "confirmed at once, no quote", .act = [](TForm22*) {},
            .upper = "<MAP NAME=>\n<AREA SHAPE= COORDS= HREF=>\n</MAP>\n",
            .lower = "<map name=>\n<area shape= coords= href=>\n</map>\n", .quote = "" },
        // The caret stands at the start of the line after the block.
        { .story = "over a selection, which goes", .act = [](TForm22* d) { TypeInto(d->Edit1, "m"); },
            .upper = "<MAP NAME=\"m\">\n<AREA SHAPE=\"\" COORDS=\"\" HREF=\"\">\n</MAP>\n",
            .lower = "<map name=\"m\">\n<area shape=\"\" coords=\"\" href=\"\">\n</map>\n", .selected = 3 },
    }, [](TForm22* d) { return d->Edit1->Text().empty() && HasFocus(d, d->Edit1); });
}

TEST_F(ScriptBlockDialogsTest, ScriptWritesOnlyTheAttributesGiven)
{
    // A file to browse to, so the choice at Browse names an existing file.
    WriteFileBytes(Dir.File("menu.js"), "//");
    EXPECT_EQ(Form24->OpenDialog1->Filter, "All Files (*.*)|*.*");
    // Only the attributes given a value are written.
    ExpectVisits<TForm24>({
        { "a language picked", [](TForm24* d) { d->ComboBox1->SetItemIndex(4); },  // VBScript
            "<SCRIPT LANGUAGE=\"VBScript\">\n</SCRIPT>\n", "<script language=\"VBScript\">\n</script>\n" },
        { "a language and a source typed", [](TForm24* d) {
              // A language not among the items is written as typed.
              TypeInto(d->ComboBox1, "JavaScript1.2");
              TypeInto(d->Edit1, "menu.js");
          }, "<SCRIPT LANGUAGE=\"JavaScript1.2\" SOURCE=\"menu.js\">\n</SCRIPT>\n",
            "<script language=\"JavaScript1.2\" source=\"menu.js\">\n</script>\n" },
        { "confirmed at once", [](TForm24*) {}, "<SCRIPT>\n</SCRIPT>\n", "<script>\n</script>\n" },
        // The file taken, the focus stays on Browse, where the click put it.
        { "browsed to the bare file name", [this](TForm24* d) {
              // Browse is given the full path, yet SOURCE holds only the file name.
              FileChoices = { Dir.File("menu.js") };
              ClickOn(d->BitBtn1);
              EXPECT_EQ(d->Widget()->focusWidget(), d->BitBtn1->Widget());
          }, "<SCRIPT SOURCE=\"menu.js\">\n</SCRIPT>\n", "<script source=\"menu.js\">\n</script>\n" },
    }, [](TForm24* d) { return d->ComboBox1->Text().empty() && d->Edit1->Text().empty() && HasFocus(d, d->ComboBox1); });
}
