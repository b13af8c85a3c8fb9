// The number edit: its number in three bases, the conversions between them,
// and the keys it lets through.

#include "widgets/MultiBaseEdit.h"

#include "platform/Exception.h"
#include "tests/support/MouseInput.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// The text in the base, and the number it reads as.
const std::tuple<TBase, std::string, std::int32_t> kReads[] = {
    { bDEC, "", 0 }, { bDEC, "000", 0 }, { bDEC, "0042", 42 }, { bDEC, "-17", -17 }, { bDEC, "2147483647", 2147483647 },
    { bHEX, "0000001F", 31 }, { bHEX, "ff", 255 }, { bHEX, "FFFFFFFF", -1 }, { bHEX, "1G", 16 }, { bHEX, "123456789", 0 },
    { bHEX, "000000000A", 10 },  // leading zeros do not count towards the eight digits
    { bBIN, "101", 5 }, { bBIN, "1x1", 5 }, { bBIN, std::string(32, '1'), -1 },
    { bBIN, "1" + std::string(32, '0'), 0 },
};

// The base, the text there and the caret in it (-1: all of it selected), the
// characters typed, then a key pressed with the text the keyboard sends for
// it, and the text they leave.
struct Typing { TBase base; const char* before; int caret; const char* typed; int key; const char* keyText; const char* after; };
const Typing kTyping[] = {
    { bDEC, "", 0, "-12a3", 0, "", "-123" }, { bDEC, "", 0, "4-5", 0, "", "45" }, { bDEC, "", 0, "--7", 0, "", "-7" },
    { bHEX, "", 0, "7fG-zA", 0, "", "7fA" }, { bBIN, "", 0, "10201", 0, "", "1001" },
    // Backspace in every base; a "-" only where the selection starts at the front.
    { bDEC, "58", 2, "", Qt::Key_Backspace, "\b", "5" }, { bDEC, "5", -1, "-", 0, "", "-" },
    // Delete is no character: it deletes as in any edit.
    { bDEC, "12", 0, "", Qt::Key_Delete, "\x7f", "2" },
};

}

TEST(MultiBaseEdit, ReadsItsTextInEachBase)
{
    for (const auto& [base, text, value] : kReads) {
        TMultiBaseEdit edit(nullptr);
        edit.SetBase(base);
        edit.SetText(text);
        EXPECT_EQ(edit.Value(), value) << text;
    }
}

TEST(MultiBaseEdit, WritesAndConvertsBetweenBases)
{
    TMultiBaseEdit edit(nullptr);
    std::vector<std::string> shown { edit.Text() };
    edit.SetBase(bHEX);
    edit.SetText("0000001F");
    for (TBase base : { bBIN, bDEC }) {
        edit.SetBase(base);
        shown.push_back(edit.Text());
    }
    edit.SetValue(-1);
    shown.push_back(edit.Text());
    edit.SetBase(bHEX);
    shown.push_back(edit.Text());
    EXPECT_EQ(shown, (std::vector<std::string> { "0", std::string(27, '0') + "11111", "31", "-1", "FFFFFFFF" }));
}

TEST(MultiBaseEdit, DecimalTextThatIsNoNumberRaisesTheConversionError)
{
    TMultiBaseEdit edit(nullptr);
    for (const char* text : { "-", "1-2", "99999999999" }) {
        edit.SetText(text);
        EXPECT_THROW(edit.Value(), EConvertError) << text;
    }
    // Converting such a text to another base raises it too and keeps the base.
    EXPECT_THROW(edit.SetBase(bHEX), EConvertError);
    EXPECT_EQ(edit.Base(), bDEC);
}

TEST(MultiBaseEdit, OnlyTheBaseDigitsAreTyped)
{
    for (const auto& [base, before, caret, typed, key, keyText, after] : kTyping) {
        TMultiBaseEdit edit(nullptr);
        edit.SetBase(base);
        edit.SetText(before);
        edit.SelectAll();
        if (caret >= 0)
            edit.SetSelStart(caret);
        TypeInto(&edit, typed);
        if (key)
            KeyOn(edit.Widget(), key, Qt::NoModifier, keyText);
        EXPECT_EQ(edit.Text(), after) << before << " " << typed << " " << key;
    }
}
