/*
 * Lays out a window's title bar from its border style, state, width and icons, and derives what
 * follows from that layout: which system button a point falls on, the command each button sends,
 * the gradient bands painted across the caption, and which window-menu items apply. LayoutCaption
 * fills a TCaptionLayout in place, and HotRect and CaptionButtonAt read the buttons it placed, so
 * a layout must be laid out before it is hit-tested. The metrics used throughout come from one
 * shared static instance.
 */
#include "widgets/marsCapLayout.h"

#include <algorithm>

const TCaptionMetrics& StandardCaptionMetrics()
{
    // Built once on the first call; every caller gets the same object.
    static const TCaptionMetrics metrics;
    return metrics;
}

namespace {

bool isToolWindow(TFormBorderStyle s) { return s == bsToolWindow || s == bsSizeToolWin; }

// Without a system menu nothing is offered. Tool windows offer only the close button. Single and
// sizeable styles drop help, and dialogs drop minimise and maximise. When either of those two
// survives, both are offered.
TBorderIcons offeredIcons(TFormBorderStyle style, TBorderIcons form)
{
    if (style == bsNone || !(form & biSystemMenu))
        return 0;
    if (isToolWindow(style))
        return biSystemMenu;
    TBorderIcons icons = form;
    if (style == bsSingle || style == bsSizeable)
        icons &= ~biHelp;
    if (style == bsDialog)
        icons &= ~(biMinimize | biMaximize);
    if (icons & (biMinimize | biMaximize))
        icons |= biMinimize | biMaximize;
    return icons;
}

}

void LayoutCaption(TCaptionLayout& l, const TCaptionWindow& w, const TCaptionMetrics& m)
{
    const TFormBorderStyle style = w.BorderStyle;
    l.FrameX = l.FrameY = 0;
    if (w.State == wsMinimized) {
        l.FrameY = m.CxDlgFrame;
        l.FrameX = m.CyDlgFrame;
    } else if (style == bsSizeable || style == bsSizeToolWin) {
        l.FrameY = m.CxFrame;
        l.FrameX = m.CyFrame;
    } else if (style != bsNone) {
        l.FrameY = m.CxDlgFrame;
        l.FrameX = m.CyDlgFrame;
    }
    // A frameless window has no title bar to speak of.
    l.CaptionHeight = style == bsNone ? 0 : (isToolWindow(style) ? m.CySmCaption : m.CyCaption) - 1;
    l.Caption = { l.FrameX, l.FrameY, w.Width - l.FrameX, l.FrameY + l.CaptionHeight };
    const TRect& c = l.Caption;

    l.Icons = offeredIcons(style, w.FormIcons);
    const bool sysMenu = l.Icons & biSystemMenu;
    // The icon has zero width unless a single or sizeable window has a system menu.
    l.Icon = { c.Left, c.Top, c.Left, c.Bottom };
    if ((style == bsSingle || style == bsSizeable) && sysMenu)
        l.Icon.Right = c.Left + m.CxSize;

    l.ButtonArea = { c.Right, c.Top + 2, c.Right, c.Bottom - 2 };
    if (sysMenu) {
        // The area holds the close button plus one slot per maximise, minimise and help button.
        // For example, with maximise and minimise and CxSize 18, d is 3 x 16 = 48, so the area
        // starts 50 pixels left of the caption's right edge.
        int d = isToolWindow(style) ? m.CxSmSize
                                    : (1 + !!(l.Icons & biMaximize) + !!(l.Icons & biMinimize) + !!(l.Icons & biHelp)) * (m.CxSize - 2);
        l.ButtonArea.Left = c.Right - d - 2;
    }
    l.Text = { l.Icon.Right + 2, c.Top + 2, l.ButtonArea.Left - 2, c.Bottom - 2 };

    auto& b = l.Buttons;
    if (!sysMenu) {
        for (auto& button : b)
            button.Visible = false;
        return;
    }
    const TRect& a = l.ButtonArea;
    if (isToolWindow(style)) {
        // A tool window's close button keeps whatever Enabled state it already had.
        b[cbClose] = { true, b[cbClose].Enabled, a.Left + 2, a.Top, a.Width() - 4, a.Height() };
        return;
    }
    const int width = m.CxSize - 2, height = m.CySize - 4;
    b[cbClose] = { true, true, a.Right - m.CxSize, a.Top, width, height };
    // The other buttons are placed leftwards from 2 pixels left of close. Each one touches the one
    // placed before it, and hidden ones take no room.
    int p = b[cbClose].X - 2;
    auto place = [&](TCaptionButtonKind kind, TBorderIcon bit, bool enabled) {
        if (!(l.Icons & bit)) {
            b[kind].Visible = false;
            return;
        }
        b[kind] = { true, enabled, p - width, a.Top, width, height };
        p = b[kind].X;
    };
    // Enabled follows the form's own icons. A button offered only because its partner is offered
    // is drawn disabled.
    place(cbMaximize, biMaximize, w.FormIcons & biMaximize);
    place(cbMinimize, biMinimize, w.FormIcons & biMinimize);
    place(cbHelp, biHelp, true);
}

TRect HotRect(const TCaptionLayout& l, TCaptionButtonKind kind)
{
    const TCaptionButtonPlace& b = l.Buttons[kind];
    // The hot rect reaches 2 pixels above and below the button. For close it also reaches 2 pixels
    // further right.
    TRect r { b.X, b.Y - 2, b.X + b.Width, b.Y + b.Height + 2 };
    if (kind == cbClose)
        r.Right += 2;
    return r;
}

int CaptionButtonAt(const TCaptionLayout& l, TPoint p)
{
    // The first visible button hit, in this order, wins. The result is -1 when no button is hit.
    for (TCaptionButtonKind kind : { cbClose, cbMaximize, cbMinimize, cbHelp })
        if (l.Buttons[kind].Visible && InRect(HotRect(l, kind), p))
            return kind;
    return -1;
}

UINT CaptionButtonCommand(TCaptionButtonKind kind, TWindowState state)
{
    switch (kind) {
    case cbClose:
        return SC_CLOSE;
    case cbMinimize:
        return state == wsMinimized ? SC_RESTORE : SC_MINIMIZE;
    case cbMaximize:
        return state == wsMaximized ? SC_RESTORE : SC_MAXIMIZE;
    case cbHelp:
        break;
    }
    return SC_CONTEXTHELP;
}

std::vector<TGradientBand> GradientBands(const TRect& caption, TColor begin, TColor end, int n)
{
    std::vector<TGradientBand> bands;
    const int width = caption.Width();
    if (n <= 0 || width <= 0)
        return bands;
    auto channel = [](TColor c, int shift) { return int((c >> shift) & 0xFF); };
    auto colorOf = [&](int i) {
        if (n == 1)
            return begin;
        int rgb[3];
        for (int k = 0; k < 3; ++k) {
            int b = channel(begin, 8 * k);
            // Each channel runs linearly from begin at band 0 to end at band n-1.
            rgb[k] = (b + MulDiv(i, channel(end, 8 * k) - b, n - 1)) & 0xFF;
        }
        return RGB(rgb[0], rgb[1], rgb[2]);
    };
    // Band i covers the columns from edge(i) up to, but not including, edge(i+1).
    auto edge = [&](int i) { return caption.Left + MulDiv(i, width, n); };
    // Only the bands that cover a pixel column: at most one per column.
    int i = 0;
    while (i < n) {
        int x0 = edge(i), x1 = edge(i + 1);
        if (x1 > x0) {
            bands.push_back({ x0, x1, colorOf(i) });
            ++i;
            continue;
        }
        // Skip to the last band starting at this edge: the one that covers
        // the next column.
        // edge(j) <= x1 while j * width / n < column + 1/2.
        std::int64_t twice = 2 * std::int64_t(x1 - caption.Left) + 1;
        // When n exceeds the width, most bands are empty. This line estimates the index to jump
        // to, and the two loops below correct the estimate. Because i always advances by at least
        // one, the loop ends.
        int next = int(std::min<std::int64_t>(n - 1, (twice * n + 2 * width - 1) / (2 * width) - 1));
        while (next + 1 < n && edge(next + 1) <= x1)
            ++next;
        while (next > i && edge(next) > x1)
            --next;
        i = std::max(i + 1, next);
    }
    return bands;
}

TSystemMenuState SystemMenuState(TWindowState state, bool mdiChild, TBorderIcons icons, bool maximizeEnabled, bool minimizeEnabled)
{
    TSystemMenuState s;
    // A maximised or minimised window gets Restore as the default, except for a maximised MDI
    // child. Move, Size and the item for the current state are turned off.
    if (state == wsMaximized || state == wsMinimized) {
        if (!(state == wsMaximized && mdiChild))
            s.Default = SC_RESTORE;
        s.Size = s.Move = false;
        if (state == wsMaximized)
            s.Maximize = false;
        else
            s.Minimize = false;
    } else {
        s.Restore = false;
    }
    // Maximise and Minimise also go off when the icon is not offered or its button is disabled.
    if (!(icons & biMaximize) || !maximizeEnabled)
        s.Maximize = false;
    if (!(icons & biMinimize) || !minimizeEnabled)
        s.Minimize = false;
    return s;
}
