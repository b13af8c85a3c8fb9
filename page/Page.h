#pragma once
// TPage: the page being edited, the document of the main window. It holds
// the whole text (the first page, a new page, a file loaded, saved or
// inserted), the writes at the caret of every dialog, generator, tag
// command, character button and of the side panel, and whether there is
// anything to save, with the Save button that offers it. The main window
// makes it over its controls and hands it to every window that writes into
// the page; the page owns none of the controls.

#include <string>

class TControl;
class TEdit;
class TRichEdit;

// The controls a page is made over.
struct TPageControls {
    TRichEdit& editor;   // the page being edited
    TRichEdit& files;    // hidden, rich mode: whole files on their way in
    TRichEdit& scratch;  // hidden: the dialogs' blocks
    TEdit& quote;        // put around attribute values
    TEdit& tagCase;      // "Upercase" or "Lowercase"
    // Enabled while the page offers saving; a page of its own (a dialog's
    // test) has none.
    TControl* saveButton = nullptr;
};

class TPage {
public:
    explicit TPage(const TPageControls& controls);
    TPage(const TPage&) = delete;
    TPage& operator=(const TPage&) = delete;

    // --- The settings every writer reads afresh -----------------------------
    // The tag case is exactly "Upercase".
    bool UpperCase() const;
    void SetUpperCase(bool);
    // The quote text, whatever it holds (also nothing).
    std::string Quote() const;
    // The value between two quote texts.
    std::string Quoted(const std::string& value) const;

    // --- The whole page ---------------------------------------------------------
    // Each leaves nothing to save when it is done; one that fails (a file that
    // cannot be read or written) raises the class library's error and leaves
    // the page, its changes and the Save button as they were.
    //
    // The page the program starts with: the empty skeleton in the tag case,
    // its marker comment grey, the caret on the first empty line of the body.
    void ShowFirstPage();
    void NewBlank();
    // The empty skeleton in the tag case, with the title exactly as given.
    void NewSkeleton(const std::string& title);
    // The text of a template file, read through `loader` (a rich edit in
    // rich mode, so a rich-text file gives its text), which is emptied again.
    void NewFromTemplate(const std::string& path, TRichEdit& loader);
    // The file as it is, in place of the whole page.
    void Load(const std::string& path);
    // The page into the file, lines ending CR LF; a failed write leaves the
    // file as it was.
    void SaveTo(const std::string& path);

    // --- Unsaved changes -----------------------------------------------------
    // Every change of the text sets the flag, typed or written by code.
    bool Modified() const;
    // The Save button follows rules of its own: any key in the editor (one
    // that changes nothing too), Cut and Paste offer it; writes at the
    // caret and inserted files leave it as it is; the whole-page commands
    // above take it back.
    void OfferSave();

    // --- Writing at the caret -------------------------------------------------
    // Replaces the selection with the text; the caret ends after it. An
    // empty text deletes the selection.
    void Replace(const std::string& text);
    // As Replace, but an empty piece (an attribute left out) changes nothing.
    void InsertPiece(const std::string& piece);
    // Writes `open` before the selection, which stays, and puts the caret
    // `afterOpen` characters past the selection's former start plus its
    // length; then, unless `close` is empty, writes `close` there and moves
    // the caret back `intoClose` characters.
    void Wrap(const std::string& open, int afterOpen, const std::string& close, int intoClose);
    void MoveCaretBack(int characters);
    // A file's whole text in place of the selection.
    void InsertFile(const std::string& path);
    // A file's whole text as the page takes it in: a rich-text file gives
    // its text. Raises the class library's error for a file it cannot read.
    std::string FileText(const std::string& path);

    // --- The focus ------------------------------------------------------------
    void Focus();
    // Only where the page editor can take it (shown and enabled).
    void FocusIfPossible();

    // --- The scratch editor for blocks -----------------------------------------
    void SetScratchText(const std::string& text);
    void AddScratchLine(const std::string& line);
    // At the scratch editor's caret, so onto the line being built.
    void AddScratchPiece(const std::string& piece);
    // The scratch text, ending with a line break, in place of the selection;
    // the scratch editor is emptied.
    void InsertScratch();
    void ClearScratch();

private:
    TRichEdit& m_editor;
    TRichEdit& m_files;
    TRichEdit& m_scratch;
    TEdit& m_quote;
    TEdit& m_tagCase;
    TControl* m_saveButton;
    // The flag cleared and the Save button disabled.
    void nothingToSave();
    void select(int start, int length);
};
