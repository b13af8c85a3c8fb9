/*
 * The page is edited through references to controls owned by others. Whole-page commands replace
 * the editor's text and then clear the modified flag and disable Save through nothingToSave; a
 * failed load or save throws before that point. Writes at the caret all go through the editor's
 * selected text. Two hidden rich edits serve as buffers: one receives files, the other builds
 * blocks before they are inserted.
 */
#include "page/Page.h"

#include "page/PageSkeleton.h"
#include "platform/RichEdit.h"
#include "platform/StdCtrls.h"

#include <cstring>

TPage::TPage(const TPageControls& controls)
    : m_editor(controls.editor)
    , m_files(controls.files)
    , m_scratch(controls.scratch)
    , m_quote(controls.quote)
    , m_tagCase(controls.tagCase)
    , m_saveButton(controls.saveButton)
{
}

// Any other text, "Lowercase" or empty included, means lower case.
bool TPage::UpperCase() const { return m_tagCase.Text() == "Upercase"; }

void TPage::SetUpperCase(bool upper) { m_tagCase.SetText(upper ? "Upercase" : "Lowercase"); }

std::string TPage::Quote() const { return m_quote.Text(); }

std::string TPage::Quoted(const std::string& value) const
{
    std::string quote = Quote();
    return quote + value + quote;
}

// The last occurrence of the marker comment is selected and greyed; then the caret goes right
// after the body tag line. For example, "<body>\n" found at 100 puts the caret at 107.
void TPage::ShowFirstPage()
{
    const bool upper = UpperCase();
    const std::string page = PageSkeleton(upper, kDefaultTitle);
    m_editor.SetText(page);
    select(int(page.rfind(kMarkerComment)), int(std::strlen(kMarkerComment)));
    m_editor.SetSelColor(clGray);
    const std::string body = upper ? "<BODY>\n" : "<body>\n";
    select(int(page.find(body) + body.size()), 0);
    nothingToSave();
}

void TPage::NewBlank()
{
    m_editor.Clear();
    nothingToSave();
}

void TPage::NewSkeleton(const std::string& title)
{
    m_editor.SetText(PageSkeleton(UpperCase(), title));
    nothingToSave();
}

// The loader is cleared after its text has been copied, so it does not keep the file.
void TPage::NewFromTemplate(const std::string& path, TRichEdit& loader)
{
    loader.Lines().LoadFromFile(path);
    m_editor.SetText(loader.Text());
    loader.Clear();
    nothingToSave();
}

void TPage::Load(const std::string& path)
{
    m_editor.Lines().LoadFromFile(path);
    nothingToSave();
}

void TPage::SaveTo(const std::string& path)
{
    m_editor.Lines().SaveToFile(path);
    nothingToSave();
}

bool TPage::Modified() const { return m_editor.Modified(); }

void TPage::OfferSave()
{
    if (m_saveButton)
        m_saveButton->SetEnabled(true);
}

void TPage::nothingToSave()
{
    m_editor.SetModified(false);
    if (m_saveButton)
        m_saveButton->SetEnabled(false);
}

void TPage::select(int start, int length)
{
    m_editor.SetSelStart(start);
    m_editor.SetSelLength(length);
}

void TPage::Replace(const std::string& text) { m_editor.SetSelText(text); }

void TPage::InsertPiece(const std::string& piece)
{
    if (!piece.empty())
        m_editor.SetSelText(piece);
}

// The selection collapses to its start before `open` is written, so the selected text stays after
// it. For example, "abc" selected at 10 with open "<b>" and afterOpen 3 puts the caret at 16,
// right after "abc"; "</b>" goes there, and intoClose 0 leaves the caret after it.
void TPage::Wrap(const std::string& open, int afterOpen, const std::string& close, int intoClose)
{
    int start = m_editor.SelStart();
    int length = m_editor.SelLength();
    m_editor.SetSelLength(0);
    m_editor.SetSelText(open);
    m_editor.SetSelStart(start + length + afterOpen);
    if (close.empty())
        return;
    m_editor.SetSelText(close);
    MoveCaretBack(intoClose);
}

void TPage::MoveCaretBack(int characters) { m_editor.SetSelStart(m_editor.SelStart() - characters); }

void TPage::InsertFile(const std::string& path) { Replace(FileText(path)); }

// The file's text stays in the hidden editor until the next file is loaded.
std::string TPage::FileText(const std::string& path)
{
    m_files.Lines().LoadFromFile(path);
    return m_files.Text();
}

void TPage::Focus() { m_editor.SetFocus(); }

void TPage::FocusIfPossible()
{
    if (m_editor.CanFocus())
        m_editor.SetFocus();
}

void TPage::SetScratchText(const std::string& text) { m_scratch.SetText(text); }

void TPage::AddScratchLine(const std::string& line) { m_scratch.Lines().Add(line); }

void TPage::AddScratchPiece(const std::string& piece) { m_scratch.SetSelText(piece); }

// A line break is added only when the text lacks one; an empty scratch text still replaces the
// selection, so the selection is deleted.
void TPage::InsertScratch()
{
    std::string text = m_scratch.Text();
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    m_editor.SetSelText(text);
    m_scratch.Clear();
}

void TPage::ClearScratch() { m_scratch.Clear(); }
