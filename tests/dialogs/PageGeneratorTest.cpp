// The page generator through its window: the fields checked in order, the
// page saved byte for byte whatever the tag case, "View Code" after a save
// only, a failed save, and the reset on closing. The page being edited is
// left alone; each visit leaves the folder as it found it.

#include "tests/dialogs/ElementDialogFixture.h"

#include "generators/EntryPage.h"
#include "platform/FileIO.h"

#include <filesystem>
#include <numeric>

namespace {

using PageGeneratorTest = DialogsTest<TForm10>;

// Turns to TabSheet2 before typing; each opening is checked to start back on TabSheet1.
void Fill(TForm10* d, const std::string& title, const std::string& url, const std::string& description)
{
    d->PageControl1->SetActivePage(d->TabSheet2);
    TypeInto(d->Edit1, title);
    TypeInto(d->Edit2, url);
    TypeInto(d->Edit11, description);
}

// Keyword edits are found by their component names, so the test can name them in the form's own
// reading order.
TEdit* Keyword(TForm10* d, const char* name) { return d->FindComponentAs<TEdit>(name); }

// The page's lines as the saved file holds them.
std::string joinedCrLf(const std::vector<std::string>& lines)
{
    // Seeds the fold with the first line and puts CRLF before each later one, so {"a","b"} gives
    // "a\r\nb" with no CRLF at the end; the list must hold at least one line, since front() is the
    // seed.
    return std::accumulate(lines.begin() + 1, lines.end(), lines.front(),
        [](const std::string& text, const std::string& line) { return text + "\r\n" + line; });
}

}

TEST_F(PageGeneratorTest, SavesTheEntryPageWhenEveryFieldIsGivenAndStartsAfreshOnEveryOpening)
{
    // Generate pressed as the user does, its messages and errors shown.
    auto generate = [this](TForm10* d) { Do([d] { ClickOn(d->Button1); }); };
    ExpectVisits<TForm10>({
        { "Generate with the fields missing in turn", [=, this](TForm10* d) {
              // Counted first, to show that no save dialog opens while a field is missing.
              const std::size_t titles = FileDialogTitles.size();
              // Three presses: nothing given, then the title only, then the title and a blank
              // description; the messages show the fields checked in the order title, description,
              // URL.
              generate(d);
              Fill(d, "Shop", "", "");
              generate(d);
              TypeInto(d->Edit11, " ");  // a blank is a description
              generate(d);
              EXPECT_EQ(std::tuple(d->Button3->Visible(), d->Edit1->Text(), FileDialogTitles.size()),
                  std::tuple(false, "Shop", titles));
              // Exchanging empties Questions for later visits; a message of any other type is
              // marked so the comparison shows it.
              std::vector<std::string> messages;
              // Each message is an information.
              for (const auto& q : std::exchange(Questions, {}))
                  messages.push_back(q.Type == mtInformation ? q.Text : "not an information: " + q.Text);
              EXPECT_EQ(messages, (std::vector<std::string> { "You must enter a site title before you can generate the page",
                  "You must write down a description of the site before you can generate the page",
                  "You must enter the URL of the site you want to automatically be transfered to, "
                  "or you can uncheck the checkbox." }));
          } },
        { "every field given, the page saved and its code viewed", [=, this](TForm10* d) {
              // The save dialog answers "entry" with no extension, and the file is then found as
              // entry.htm.
              FileChoices = { Dir.File("entry") };
              Fill(d, "Tom's \"<Shop>\" \xc3\xa9t\xc3\xa9", "http://shop.example/", "Fine goods");
              // Not in numeric order: each edit gets k1 to k8 in the order the keywords line lists
              // them.
              const char* reading[] = { "Edit3", "Edit4", "Edit5", "Edit8", "Edit6", "Edit7", "Edit10", "Edit9" };
              for (int k = 0; k < 8; ++k)
                  TypeInto(Keyword(d, reading[k]), "k" + std::to_string(k + 1));
              generate(d);
              EXPECT_TRUE(d->Button3->Visible());
              // View Code shows the generated code in RichEdit1 and becomes Hide Code; a second
              // click hides it again.
              ClickOn(d->Button3);
              EXPECT_EQ(std::tuple(d->RichEdit1->Visible(), d->Button3->Caption()), std::tuple(true, "Hide Code"));
              ClickOn(d->Button3);
              EXPECT_EQ(std::tuple(d->RichEdit1->Visible(), d->Button3->Caption()), std::tuple(false, "View Code"));
              auto lines = EntryPageLines({ "Tom's \"<Shop>\" \xc3\xa9t\xc3\xa9", "http://shop.example/", false,
                                              { "k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8" }, "Fine goods" }, "\"");
              ASSERT_EQ(lines.size(), 31u);
              // The file holds the lines joined by CRLF, byte for byte, and the fourth line
              // carries the keywords joined by comma and blank.
              EXPECT_EQ(std::tuple(ReadFileBytes(Dir.File("entry.htm")), lines[3]),
                  std::tuple(joinedCrLf(lines), "<META name=\"keywords\" content=\"k1, k2, k3, k4, k5, k6, k7, k8\">"));
              // Removed so the folder is left as it was found.
              std::filesystem::remove(Dir.File("entry.htm"));
          } },
        { .story = "the box ticked: no script; a cancelled choice leaves View Code hidden", .act = [=, this](TForm10* d) {
              // The first save dialog is cancelled; the second answers plain.html.
              FileChoices = { std::nullopt, Dir.File("plain.html") };
              Fill(d, "T", "", "D");
              ClickOn(d->CheckBox1);
              generate(d);
              EXPECT_FALSE(d->Button3->Visible());
              // The code is generated into RichEdit1 even though the save was cancelled.
              const std::string inView = d->RichEdit1->Text();
              generate(d);
              EXPECT_TRUE(d->Button3->Visible());
              // A later cancel hides View Code again, though an earlier save succeeded.
              FileChoices = { std::nullopt };
              generate(d);
              EXPECT_FALSE(d->Button3->Visible());
              std::string saved = ReadFileBytes(Dir.File("plain.html"));
              // This visit's quote is a single quote, and the ticked box is the third field of the
              // expected page.
              EXPECT_EQ(saved, joinedCrLf(EntryPageLines({ "T", "", true, {}, "D" }, "'")));
              // What was in view equals the saved bytes in editor form; with the box ticked the
              // page has no script but keeps the Click Here link with an empty address.
              EXPECT_EQ(std::tuple(inView, saved.find("<script"), saved.find("<A HREF=''>Click Here") != std::string::npos),
                  std::tuple(ToEditorText(saved), std::string::npos, true));
              std::filesystem::remove(Dir.File("plain.html"));
          }, .quote = "'" },
        { "a save that fails: the message, and View Code hidden", [=, this](TForm10* d) {
              // A folder of that name makes creating the file fail.
              std::filesystem::create_directory(Dir.File("taken.htm"));
              FileChoices = { Dir.File("taken.htm") };
              Fill(d, "T", "http://a.example/", "D");
              generate(d);
              // The code is still generated, but View Code stays hidden.
              EXPECT_EQ(std::tuple(d->Button3->Visible(), d->RichEdit1->Text().find("<TITLE>T</TITLE>") != std::string::npos),
                  std::tuple(false, true));
              EXPECT_EQ(std::exchange(Errors, {}), (std::vector<std::string> { "Cannot create file " + Dir.File("taken.htm") }));
              // The folder still holds only that directory, so nothing else was written.
              EXPECT_EQ(std::tuple(std::filesystem::is_directory(Dir.File("taken.htm")),
                            std::distance(std::filesystem::directory_iterator(Dir.Path()), {})), std::tuple(true, 1));
              std::filesystem::remove(Dir.File("taken.htm"));
          } },
        { "every field, the code viewed, then Exit", [=, this](TForm10* d) {
              // Left with the code in view and the box ticked, so the next opening shows that
              // leaving clears both.
              FileChoices = { Dir.File("a.htm") };
              Fill(d, "T", "http://a.example/", "D");
              TypeInto(Keyword(d, "Edit9"), "k8");
              ClickOn(d->CheckBox1);
              generate(d);
              ClickOn(d->Button3);
              std::filesystem::remove(Dir.File("a.htm"));
          } },
    }, [](TForm10* d) {
        // Must hold at each opening: first tab, every field and keyword empty, box unticked, code
        // empty and hidden, and the button hidden and reading View Code.
        return d->PageControl1->ActivePage() == d->TabSheet1 && Emptied({ d->Edit1, d->Edit2, d->Edit11 })
            && std::ranges::all_of(d->Keywords, [](TEdit* k) { return k->Text().empty(); }) && !d->CheckBox1->Checked()
            && d->RichEdit1->Text().empty() && !d->RichEdit1->Visible() && !d->Button3->Visible()
            && d->Button3->Caption() == "View Code";
    }, &TForm10::Button2, nullptr);
}
