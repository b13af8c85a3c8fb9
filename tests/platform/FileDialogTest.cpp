// The file dialogs' rules for a chosen name: the default extension, the
// existence checks and the question before replacing a file; and the
// filters and masks that choose the files a dialog lists.

#include "platform/Dialogs.h"
#include "platform/FileDialog.h"
#include "platform/FileMask.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

// The dialog run with the user's choice (none: cancelled).
static bool answer(TOpenDialog& dialog, std::optional<std::string> choice)
{
    TOpenDialog::Responder = [&](TOpenDialog&) { return choice; };
    const bool result = dialog.Execute();
    TOpenDialog::Responder = nullptr;
    return result;
}

TEST(FileDialog, TheDefaultExtensionOfAPatternIsItsFirstExtension)
{
    TSaveDialog dialog(nullptr);
    for (const auto& [pattern, ext] : { std::pair("*.htm; *.html", "htm"), std::pair("*.*", ""), std::pair("txt", "txt") }) {
        dialog.DefaultExt = pattern;
        EXPECT_EQ(dialog.DefaultExtension(), ext) << pattern;
    }
}

TEST(FileDialog, SaveAppendsTheExtensionAndAsksBeforeReplacing)
{
    TempDir dir("dialog");
    TSaveDialog dialog(nullptr);
    dialog.DefaultExt = "*.htm; *.html";
    dialog.Options = ofOverwritePrompt | ofPathMustExist;
    // A name with an extension keeps it; the folder must exist.
    EXPECT_EQ((std::tuple { answer(dialog, dir.File("page")), std::string(dialog.FileName), answer(dialog, dir.File("page.html")),
                  std::string(dialog.FileName), answer(dialog, dir.File("missing/page")), answer(dialog, std::nullopt) }),
        std::tuple(true, dir.File("page.htm"), true, dir.File("page.html"), false, false));

    WriteFileBytes(dir.File("page.htm"), "x");
    std::vector<std::string> asked;
    QuestionResponder = [&](const TQuestion& q) {
        asked.push_back(q.Text);
        return asked.size() == 1 ? mrNo : mrYes;
    };
    EXPECT_EQ((std::tuple { answer(dialog, dir.File("page")), answer(dialog, dir.File("page")) }), std::tuple(false, true));
    QuestionResponder = nullptr;
    EXPECT_EQ(asked, std::vector<std::string>(2, dir.File("page.htm") + " already exists.\nDo you want to replace it?"));
}

TEST(FileDialog, OpenRefusesAFileThatDoesNotExist)
{
    TempDir dir("dialog");
    WriteFileBytes(dir.File("there.htm"), "x");
    TOpenDialog dialog(nullptr);
    dialog.DefaultExt = "*.htm; *.html";
    dialog.Options = ofFileMustExist | ofPathMustExist;
    // No extension is added when opening.
    EXPECT_EQ((std::tuple { answer(dialog, dir.File("there")), answer(dialog, dir.File("there.htm")) }), std::tuple(false, true));
}

TEST(FileDialog, TheFileTypeListShowsTheFilterTextsExactly)
{
    TOpenDialog dialog(nullptr);
    dialog.Filter = "HTML Files (*.htm; *.html)|*.htm; *.html|All Files (*.*)|*.*|Text Files (*.txt)|*.txt";
    dialog.FilterIndex = 2;
    std::vector<std::string> shown;
    std::string selected;
    QTimer::singleShot(0, [&] {
        auto* qt = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(qt, nullptr);
        auto* types = qt->findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(types, nullptr);
        for (int i = 0; i < types->count(); ++i)
            shown.push_back(types->itemText(i).toStdString());
        selected = types->currentText().toStdString();
        qt->reject();
    });
    EXPECT_EQ((std::tuple { dialog.Execute(), shown, selected }),
        std::tuple(false, std::vector<std::string> { "HTML Files (*.htm; *.html)", "All Files (*.*)", "Text Files (*.txt)" },
            "All Files (*.*)"));
}

TEST(FileMask, FilterStringsSplitIntoPairs)
{
    using Items = std::vector<std::pair<std::string, std::string>>;
    auto parsed = [](const char* filter) {
        Items out;
        for (const auto& item : ParseFilter(filter))
            out.emplace_back(item.Description, item.Mask);
        return out;
    };
    EXPECT_EQ((std::vector { parsed("HTML Files (*.htm; *.html)|*.htm; *.html|All Files (*.*)|*.*"), parsed(""),
                  parsed("Text only"), parsed("Text (*.txt)|*.txt|") }),
        (std::vector<Items> { { { "HTML Files (*.htm; *.html)", "*.htm; *.html" }, { "All Files (*.*)", "*.*" } }, {},
            { { "Text only", "" } }, { { "Text (*.txt)", "*.txt" } } }));
}

TEST(FileMask, MaskListsTakeTheNamesTheyMatch)
{
    // The mask list, names, and what it makes of each: a 'y' for a match, an 'n' for none.
    const std::tuple<const char*, std::vector<std::string>, const char*> rows[] = {
        // Any mask of the list, case ignored.
        { "*.htm; *.html", { "index.htm", "INDEX.HTML", "/some/folder/Page.Htm", "index.htmx", "index.txt", "htm" }, "yyynnn" },
        { "*.htm;*.txt", { "a.txt" }, "y" }, { "  *.txt  ;", { "a.txt" }, "y" }, { "", { "a.txt" }, "n" },
        // "*.*" takes every file.
        { "*.*", { "README", ".hidden", "a.b.c" }, "yyy" }, { "*", { "README" }, "y" },
        // Question marks and stars inside masks.
        { "page?.htm", { "page1.htm", "page12.htm" }, "yn" }, { "a*b*c.txt", { "a-b-c.txt", "a-b-d.txt" }, "yn" },
        // Many stars against a long name must not take exponential time.
        { "*a*a*a*a*a*a*a*a*a*a*b", { std::string(5000, 'a') }, "n" },
    };
    for (const auto& [masks, names, made] : rows) {
        std::string out;
        for (const std::string& name : names)
            out += MatchesMask(name, masks) ? 'y' : 'n';
        EXPECT_EQ(out, made) << "\"" << masks << "\"";
    }
}
