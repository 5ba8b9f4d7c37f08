#pragma once

#include "app/platform_layers.h"
#include "app/screen_second_display.h"
#include "features/customer_display/domain/customer_display_service.h"
#include "features/customer_display/presentation/customer_display_app.h"
#include "support/journey.h"
#include "support/pos_driver.h"
#include "support/ui.h"

namespace vantrel::test {

/// The whole program with the customer's window placed as `mode` says, by the facility the program itself uses.
template <ScreenSecondDisplay::Mode mode>
class CustomerWindowJourney : public Journey {
protected:
    void adjustPlatform(PlatformLayers& platform) override
    {
        auto display = std::make_unique<ScreenSecondDisplay>(mode);
        display->setEntry("customer_display", secondaryDisplayMain);
        facility = display.get();
        platform.secondDisplay = std::move(display);
    }

    customer_display::CustomerDisplayApp* customerWindow() const
    {
        return dynamic_cast<customer_display::CustomerDisplayApp*>(facility->window());
    }

    /// Signs in at the open window, focuses the search field and sells a shawarma, the customer's window seeing it.
    QWidget& sellOne()
    {
        signInAs(sample::cashier);
        waitForPage(Routes::pos);
        QWidget& search = waitFor("search");
        search.setFocus();
        settle();
        pos::addProduct(sample::shawarma);
        clock.advance(800ms);
        settle();
        return search;
    }

    bool attached() const { return sl.get<customer_display::CustomerDisplayService>().isAttached(); }

    ScreenSecondDisplay* facility = nullptr;
};

} // namespace vantrel::test
