// What the flat buttons share, tried on each family (tool, speed and office
// buttons): a group behaves like radio buttons, and only buttons of one
// family form a group.

#include "widgets/TB97.h"
#include "widgets/explbtn.h"
#include "widgets/ita_Office97.h"

#include "platform/Form.h"
#include "tests/support/MouseInput.h"
#include "tests/widgets/Pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>

namespace {

void clickWithMouse(TControl* b)
{
    for (QEvent::Type type : { QEvent::Enter, QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        SendMouse(b->Widget(), type, 5, 5);
}

template<class Button>
struct FlatButtonGroup : ::testing::Test {
    TForm form { nullptr };
    // A button of any family on the form, in the group.
    template<class T = Button>
    T* make(int group)
    {
        auto* b = NewControl<T>(&form, &form, "");
        b->SetGroupIndex(group);
        return b;
    }
};

// The families, named in the order of the suite's types.
const char* const kFamilyNames[] = { "TToolbarButton97", "TitaSpeedButton", "TOfficeButton" };
struct FamilyName {
    template<class T>
    static std::string GetName(int i) { return kFamilyNames[i]; }
};

using Families = ::testing::Types<TToolbarButton97, TitaSpeedButton, TOfficeButton>;
TYPED_TEST_SUITE(FlatButtonGroup, Families, FamilyName);

TYPED_TEST(FlatButtonGroup, GroupsBehaveLikeRadioButtonsOfOneFamily)
{
    TypeParam *a = this->make(0), *mate = this->make(0), *other = this->make(2);
    other->SetDown(true);
    // One button of every family in group 1, each clicked down.
    TGroupButton* each[] = { this->template make<TToolbarButton97>(1), this->template make<TitaSpeedButton>(1),
        this->template make<TOfficeButton>(1) };
    for (TGroupButton* b : each) {
        clickWithMouse(b);
        ASSERT_TRUE(b->Down());
    }
    // Down means nothing outside a group.
    a->SetDown(true);
    EXPECT_FALSE(a->Down());

    a->SetGroupIndex(1);
    mate->SetGroupIndex(1);
    int clicks = 0;
    for (TypeParam* b : { a, mate })
        b->OnClick = [&](TObject*) { ++clicks; };
    clickWithMouse(a);
    EXPECT_EQ(std::tuple(a->Down(), clicks), std::tuple(true, 1));
    for (TGroupButton* b : each)
        EXPECT_EQ(b->Down(), !dynamic_cast<TypeParam*>(b)) << "only the button of its own family goes up";
    clickWithMouse(mate);
    EXPECT_EQ(std::tuple(mate->Down(), a->Down(), other->Down()), std::tuple(true, false, true));  // other: another group

    // A down button stays down when clicked, but still clicks.
    clickWithMouse(mate);
    EXPECT_EQ(std::tuple(mate->Down(), clicks), std::tuple(true, 3));
    // AllowAllUp goes to the whole group.
    a->SetAllowAllUp(true);
    EXPECT_EQ(std::tuple(mate->AllowAllUp(), other->AllowAllUp()), std::tuple(true, false));
    clickWithMouse(mate);
    EXPECT_FALSE(mate->Down());

    a->SetDown(true);
    mate->SetDown(true);
    EXPECT_FALSE(a->Down());
    mate->SetGroupIndex(0);
    constexpr bool office = std::is_same_v<TypeParam, TOfficeButton>;
    EXPECT_EQ(mate->Down(), !office) << "only an office button leaving its group goes up";
}

TEST(SpeedButton, ReportsItsStateWithoutBeingPaintedAndPaintingLeavesItAlone)
{
    TForm form(nullptr);
    auto* b = NewControl<TitaSpeedButton>(&form, &form, "");
    b->SetGroupIndex(5);
    b->SetDown(true);
    b->SetEnabled(false);
    EXPECT_EQ(b->State(), 1);
    Painted(*b);
    EXPECT_EQ(b->State(), 1);
    b->SetEnabled(true);
    EXPECT_EQ(b->State(), 3);
}

}  // namespace
