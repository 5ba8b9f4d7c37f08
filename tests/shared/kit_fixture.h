#pragma once

#include "shared/ui.h"
#include "support/journey.h"

namespace vantrel::test {

/// Shows a page of the test's own in the program's window.
class Kit : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        openWindow();
        waitForPage(Routes::login);
    }

    static void show(const Node& page)
    {
        rootNavigatorKey->push(page);
        settle();
    }
};

} // namespace vantrel::test
