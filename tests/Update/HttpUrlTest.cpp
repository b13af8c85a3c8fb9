#include "Update/HttpText.h"
#include "Update/HttpUrl.h"

#include <gtest/gtest.h>

#include <functional>

using Strings = std::vector<std::string>;

// What `f` makes of each of `inputs`, in order.
template <class Out>
static std::vector<Out> Each(const std::function<Out(const std::string&)>& f, const Strings& inputs)
{
    std::vector<Out> out;
    for (const std::string& in : inputs)
        out.push_back(f(in));
    return out;
}

TEST(HttpUrl, SplitsEveryPartOfTheAuthority)
{
    // The URL, then each part as it is to come out: protocol, user,
    // password, host, port, path.
    const Strings cases[] = {
        { "http://joe:s3cret@example.org:8080/a/b.txt?x=1", "http", "joe", "s3cret", "example.org", "8080", "/a/b.txt?x=1" },
        { "example.org", "", "", "", "example.org", "", "" },
        // The last "@" and ":" count; a user without ":" has no password.
        { "http://a@b@host/x", "http", "a@b", "", "host", "", "/x" },
        { "http://user@host:81", "http", "user", "", "host", "81", "" },
        { "MAILTO:someone@example.org", "mailto", "someone", "", "example.org", "", "" },
        { "http:///x", "http", "", "", "", "", "/x" },
    };
    for (const Strings& c : cases) {
        THttpUrl u = SplitUrl(c[0]);
        EXPECT_EQ((Strings { c[0], u.Proto, u.User, u.Pass, u.Host, u.Port, u.Path }), c);
    }
}

TEST(HttpUrl, DocumentNameIsTheLastSegmentWithoutQuery)
{
    EXPECT_EQ(Each<std::string>(DocumentNameOf, { "", "/", "/Corvana/update/update.txt", "/a/folder/", "/a/page.htm?x=1&y=2",
                                                    "/a/page.htm?next=/b/c", "/?x=1" }),
        (Strings { "document.htm", "document.htm", "update.txt", "folder", "page.htm", "page.htm", "document.htm" }));
    EXPECT_EQ(DocumentNameOf("/" + std::string(300, 'n')).size(), 255u);
}

TEST(HttpUrl, RelativeLocationsResolveAgainstTheCurrentFolder)
{
    // The request target, the location, and the path it leads to.
    const Strings cases[] = { { "/a/b/c.txt", "d.txt", "/a/b/d.txt" }, { "/a/b/c.txt?q=/x/y", "d.txt", "/a/b/d.txt" },
        { "/", "d.txt", "/d.txt" }, { "/a/b/", "sub/e", "/a/b/sub/e" }, { "/a/b/c.txt", "/top", "/top" } };
    for (const Strings& c : cases)
        EXPECT_EQ(ResolveRelativePath(c[0], c[1]), c[2]) << c[0] << " with " << c[1];
}

TEST(HttpUrl, PortsAreDecimalNumbersOfAPort)
{
    EXPECT_EQ(Each<bool>(ValidPort, { "80", "65535", "", "0", "65536", "8o", " 80" }),
        (std::vector<bool> { true, true, false, false, false, false, false }));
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
    EXPECT_EQ(Each<std::string>(EncodeBase64, { "", "f", "fo", "foo", "Aladdin:open sesame", std::string("\xff\xfe\x00", 3) }),
        (Strings { "", "Zg==", "Zm8=", "Zm9v", "QWxhZGRpbjpvcGVuIHNlc2FtZQ==", "//4A" }));
}

TEST(HttpText, LineBreaksAndNulAreFound)
{
    EXPECT_EQ(Each<bool>(HasLineBreakOrNul, { "/a b?c", "/a\r\nX: y", "a\nb", std::string("a\0b", 3) }),
        (std::vector<bool> { false, true, true, true }));
}
