// The dialog as a release build runs it (DialogViewWithoutLog.cpp): the paths that write info or
// warning lines in a development build write nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/views/ViewsFixture.h"
#include "framework/views/DialogView.h"

namespace ph::views_test {
namespace {

std::vector<std::string> InfoAndWarningLines(const test_support::ConsoleCapture& console) {
    std::vector<std::string> out;
    for (const auto& line : console.Lines()) {
        if (line.level != engine::LogLevel::Error) out.push_back(line.text);
    }
    return out;
}

class ReleaseLogDialogTest : public ViewsFixture {};

TEST_F(ReleaseLogDialogTest, ASecondRequestWhileOpenWritesNoWarningLine) {
    DialogUtil::ShowDialog("dialog/leave_level_title", "dialog/leave_level_content");
    Frames(1);
    console.Clear();
    DialogUtil::ShowDialog("ok", "cancel");  // the path that warns in a development build
    Frames(1);
    const DialogView* dialog = mgr->GetView<DialogView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->TitleKey(), "dialog/leave_level_title") << "the second request was ignored";
    EXPECT_EQ(InfoAndWarningLines(console), std::vector<std::string>{});
}

}  // namespace
}  // namespace ph::views_test
