/*
 * Sets the install mode of the test device and checks which install source the checker derives
 * from it and which accounts it takes for staff. Editor, developer and ad hoc installs accept even
 * an empty account, while the other modes leave it to the list of accounts. The mode is read when
 * the question is asked, so a test sets it first.
 */
#include "marketing/OrvanerChecker.h"

#include <gtest/gtest.h>

#include "tests/support/RuntimeFixture.h"

namespace {

using platform::InstallMode;
using Source = OrvanerChecker::InstallSource;

class OrvanerCheckerTest : public platform::testing::RuntimeFixture {};

TEST_F(OrvanerCheckerTest, EveryInstallButAStoreOneIsStaffAndOnAStoreInstallOnlyTheStaffAccountsAre) {
    const std::string staff = OrvanerChecker::OrvanerGameAccounts.front();
    struct Case {
        InstallMode mode;
        Source source;
        bool anybody;
    };
    // Enterprise and Unknown share one source and, like Store, turn the empty account away.
    const Case cases[] = {
        {InstallMode::Editor, Source::Editor, true},       {InstallMode::Developer, Source::Debug, true},
        {InstallMode::AdHoc, Source::Test, true},          {InstallMode::Store, Source::Store, false},
        {InstallMode::Enterprise, Source::Unknown, false}, {InstallMode::Unknown, Source::Unknown, false},
    };
    for (const Case& c : cases) {
        runtime->GetDevice().SetInstallMode(c.mode);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(OrvanerChecker::GetInstallSource(), c.source);
        EXPECT_EQ(OrvanerChecker::IsOrvaner(""), c.anybody);
        EXPECT_TRUE(OrvanerChecker::IsOrvaner(staff));
    }
}

TEST_F(OrvanerCheckerTest, OnAStoreInstallTheAccountMustMatchExactly) {
    runtime->GetDevice().SetInstallMode(InstallMode::Store);
    std::string staff = OrvanerChecker::OrvanerGameAccounts.front();
    std::string upper = staff;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(OrvanerChecker::IsOrvaner(staff));
    EXPECT_FALSE(OrvanerChecker::IsOrvaner(upper));
    EXPECT_FALSE(OrvanerChecker::IsOrvaner(staff + " "));
    EXPECT_FALSE(OrvanerChecker::IsOrvaner(staff.substr(1)));
}

}  // namespace
