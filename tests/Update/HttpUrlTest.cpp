#include "Update/HttpText.h"
#include "Update/HttpUrl.h"

#include <gtest/gtest.h>

TEST(HttpUrl, SplitsEveryPartOfTheAuthority)
{
    // Each part as it is to come out; nullptr: not looked at.
    struct Case {
        const char *Url, *Proto, *User, *Pass, *Host, *Port, *Path;
    } cases[] = {
        { "http://joe:s3cret@example.org:8080/a/b.txt?x=1", "http", "joe", "s3cret", "example.org", "8080", "/a/b.txt?x=1" },
        { "example.org", "", nullptr, nullptr, "example.org", nullptr, "" },
        // The last "@" and ":" count; a user without ":" has no password.
        { "http://a@b@host/x", nullptr, "a@b", nullptr, "host", nullptr, nullptr },
        { "http://user@host:81", nullptr, "user", "", nullptr, "81", nullptr },
        { "MAILTO:someone@example.org", "mailto", "someone", nullptr, "example.org", nullptr, nullptr },
        { "http:///x", nullptr, nullptr, nullptr, "", nullptr, "/x" },
    };
    for (const Case& c : cases) {
        THttpUrl u = SplitUrl(c.Url);
        std::pair<const char*, const std::string&> parts[] = { { c.Proto, u.Proto }, { c.User, u.User }, { c.Pass, u.Pass },
            { c.Host, u.Host }, { c.Port, u.Port }, { c.Path, u.Path } };
        for (const auto& [expected, got] : parts) {
            if (expected) {
                EXPECT_EQ(got, expected) << c.Url;
            }
        }
    }
}

TEST(HttpUrl, DocumentNameIsTheLastSegmentWithoutQuery)
{
    EXPECT_EQ(DocumentNameOf(""), "document.htm");
    EXPECT_EQ(DocumentNameOf("/"), "document.htm");
    EXPECT_EQ(DocumentNameOf("/Corvana/update/update.txt"), "update.txt");
    EXPECT_EQ(DocumentNameOf("/a/folder/"), "folder");
    EXPECT_EQ(DocumentNameOf("/a/page.htm?x=1&y=2"), "page.htm");
    EXPECT_EQ(DocumentNameOf("/a/page.htm?next=/b/c"), "page.htm");
    EXPECT_EQ(DocumentNameOf("/?x=1"), "document.htm");
    EXPECT_EQ(DocumentNameOf("/" + std::string(300, 'n')).size(), 255u);
}

TEST(HttpUrl, RelativeLocationsResolveAgainstTheCurrentFolder)
{
    EXPECT_EQ(ResolveRelativePath("/a/b/c.txt", "d.txt"), "/a/b/d.txt");
    EXPECT_EQ(ResolveRelativePath("/a/b/c.txt?q=/x/y", "d.txt"), "/a/b/d.txt");
    EXPECT_EQ(ResolveRelativePath("/", "d.txt"), "/d.txt");
    EXPECT_EQ(ResolveRelativePath("/a/b/", "sub/e"), "/a/b/sub/e");
    EXPECT_EQ(ResolveRelativePath("/a/b/c.txt", "/top"), "/top");
}

TEST(HttpUrl, PortsAreDecimalNumbersOfAPort)
{
    EXPECT_TRUE(ValidPort("80"));
    EXPECT_TRUE(ValidPort("65535"));
    EXPECT_FALSE(ValidPort(""));
    EXPECT_FALSE(ValidPort("0"));
    EXPECT_FALSE(ValidPort("65536"));
    EXPECT_FALSE(ValidPort("8o"));
    EXPECT_FALSE(ValidPort(" 80"));
}

TEST(HttpText, DatesUseEnglishNamesAndNoZoneConversion)
{
    // 6 November 1994 was a Sunday, 7 November a Monday.
    EXPECT_EQ(FormatHttpDate(EncodeDateTime({ 1994, 11, 6, 8, 49, 37 })), "Sun, 06 Nov 1994 08:49:37");
    EXPECT_EQ(FormatHttpDate(EncodeDateTime({ 1994, 11, 7, 0, 0, 0 })), "Mon, 07 Nov 1994 00:00:00");
    EXPECT_EQ(FormatHttpDate(EncodeDateTime({ 2026, 12, 5, 23, 59, 59 })), "Sat, 05 Dec 2026 23:59:59");
}

TEST(HttpText, Base64PadsWithEquals)
{
    EXPECT_EQ(EncodeBase64(""), "");
    EXPECT_EQ(EncodeBase64("f"), "Zg==");
    EXPECT_EQ(EncodeBase64("fo"), "Zm8=");
    EXPECT_EQ(EncodeBase64("foo"), "Zm9v");
    EXPECT_EQ(EncodeBase64("Aladdin:open sesame"), "QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    EXPECT_EQ(EncodeBase64(std::string("\xff\xfe\x00", 3)), "//4A");
}

TEST(HttpText, LineBreaksAndNulAreFound)
{
    EXPECT_FALSE(HasLineBreakOrNul("/a b?c"));
    EXPECT_TRUE(HasLineBreakOrNul("/a\r\nX: y"));
    EXPECT_TRUE(HasLineBreakOrNul("a\nb"));
    EXPECT_TRUE(HasLineBreakOrNul(std::string("a\0b", 3)));
}
