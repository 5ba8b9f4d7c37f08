#include "host/host_window.h"

#include "support/async.h"

#include <gtest/gtest.h>

namespace vantrel::host {
namespace {

class View : public QWidget {
public:
    std::optional<qreal> opacityAtFirstFrame;

private:
    void paintEvent(QPaintEvent*) override { opacityAtFirstFrame = opacityAtFirstFrame.value_or(windowOpacity()); }
};

TEST(HostWindow, OpensAtItsPlaceAndIsSeenOnlyAfterTheFirstFrame)
{
    View view;
    HostWindow window{view};
    ASSERT_TRUE(window.Create());
    ASSERT_EVENTUALLY(view.windowOpacity() == 1);

    EXPECT_EQ(view.opacityAtFirstFrame, 0);
    EXPECT_EQ(view.windowTitle(), "Vantrel POS");
    // The size is that of the whole window, borders and title bar included.
    EXPECT_EQ(view.frameGeometry(), QRect(10, 10, 1280, 720));
}

} // namespace
} // namespace vantrel::host
