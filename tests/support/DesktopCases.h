#pragma once
// A table of desktop cases, each row tried under openbox and without a
// window manager: the cases, how gtest prints them, their names, and the
// fixture that starts the desktop of each (skipped where there is no X
// server to start).

#include "tests/support/XDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

template<class Row>
struct TOnDesktop {
    bool Openbox;
    const Row* Case;
};

template<class Row>
void PrintTo(const TOnDesktop<Row>& c, std::ostream* os)
{
    *os << c.Case->name << (c.Openbox ? " under openbox" : " without a window manager");
}

// Every row on both desktops; a row whose `underOpenbox` is false only
// without a window manager.
template<class Row, std::size_t N>
std::vector<TOnDesktop<Row>> OnBothDesktops(const Row (&rows)[N])
{
    std::vector<TOnDesktop<Row>> all;
    for (const Row& row : rows)
        for (bool openbox : { true, false }) {
            bool tried = true;
            if constexpr (requires { row.underOpenbox; })
                tried = row.underOpenbox || !openbox;
            if (tried)
                all.push_back({ openbox, &row });
        }
    return all;
}

template<class Row>
std::string DesktopCaseName(const ::testing::TestParamInfo<TOnDesktop<Row>>& info)
{
    return std::string(info.param.Case->name) + (info.param.Openbox ? "_Openbox" : "_NoWindowManager");
}

template<class Row>
class TOnBothDesktops : public ::testing::TestWithParam<TOnDesktop<Row>> {
protected:
    void SetUp() override
    {
        m_desktop = std::make_unique<XDesktop>(this->GetParam().Openbox);
        if (!m_desktop->Missing().empty())
            GTEST_SKIP() << m_desktop->Missing();
        ASSERT_EQ(m_desktop->Broken(), "");
    }
    XDesktop& Desktop() { return *m_desktop; }
    const Row& Case() const { return *this->GetParam().Case; }

private:
    std::unique_ptr<XDesktop> m_desktop;
};
