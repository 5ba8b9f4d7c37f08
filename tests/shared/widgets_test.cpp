/*
 * Drives the shared widgets as a user does: a test shows a small page in the fixture's window,
 * taps or types, and compares what the widgets then say, paint or hand back. Widgets are found by
 * their object names. Time passes through clock.advance, so the waits of toasts and hints are
 * exact steps. Where a test itself changes a Var that a widget is bound to, it calls settle()
 * before it reads the widget again. Menus, pickers and dialogs run as tasks: the test starts one,
 * taps in it, and only then takes its result.
 */
#include "kit_fixture.h"

#include "core/network/server_health_monitor.h"
#include "shared/widgets/app_image.h"
#include "shared/widgets/choice_chip.h"
#include "shared/widgets/date_picker.h"
#include "shared/widgets/image_cache.h"
#include "shared/widgets/pagination_bar.h"
#include "shared/widgets/quantity_stepper.h"
#include "shared/widgets/scope_field.h"
#include "shared/widgets/scope_menu.h"
#include "shared/widgets/slow_operation_hint.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextLayout>

namespace vantrel::test {
namespace {

// Lets a test start a question without waiting for it and read the answer later. The parameters
// are taken by value because a coroutine goes on after its caller has moved on, when references to
// the caller's temporaries would dangle. The optional stays empty until the question is answered.
Task<> askInto(std::shared_ptr<std::optional<bool>> answer, AppDialog::Question question)
{
    *answer = co_await AppDialog::confirm(&window(), std::move(question));
}

// The second toast has to outlast 5900 ms of its own, so nothing left over from the first may
// close it early.
TEST_F(Kit, ANewToastReplacesTheOldAndAnActionRunsOnce)
{
    int undone = 0;
    AppToast::error(&window(), "first");
    clock.advance(2900ms);
    AppToast::success(&window(), "second", "undo", [&] { ++undone; });
    clock.advance(5900ms);
    EXPECT_EQ(toastText(), "second");

    // The clock stands still between the two taps, so the second arrives before the 220 ms of
    // closing have passed; the action must still have run just once.
    tap("toastAction");
    tap("toastAction");
    clock.advance(220ms);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(toastText(), "");
}

// The tap is aimed at a point of the window, the toast's centre, and not at the button by name, so
// what lies on top there decides who receives it.
TEST_F(Kit, AToastWithoutAnActionLetsTouchesThrough)
{
    int taps = 0;
    show(Column{AppButton{{.label = "under", .height = 120, .onPressed = [&] { ++taps; }}}.named("under")});
    AppToast::info(&window(), "a notice that sits over the button");
    QWidget& toast = waitFor("toast");
    tapAt(window(), toast.mapTo(&window(), toast.rect().center()));
    EXPECT_EQ(taps, 1);
}

TEST_F(Kit, AToastStandsBelowThePagesTopBarAndAtTheTopWithoutOneOrOverADialog)
{
    // The 220 ms let the toast come to rest before it is measured; the result is in the window's
    // coordinates.
    const auto toastTop = [this] {
        clock.advance(220ms);
        return waitFor("toastMessage").mapTo(&window(), QPoint{}).y();
    };
    AppToast::info(&window(), "signed in");
    EXPECT_LT(toastTop(), 40) << "the sign-in page has no top bar";

    show(Column{AppScreenBar{{.title = QString{"Orders"}}}, Spacer{}});
    // The bar is checked to have its full height first; were this 0, the comparison with the toast
    // below would hold for nearly any position.
    const int barBottom = topBarsBottom(&window());
    EXPECT_GE(barBottom, (AppScreenBar::barHeight).rounded());
    AppToast::error(&window(), "could not print");
    EXPECT_GE(toastTop(), barBottom);

    // A dialog hides the bar, and its own first rows are what the band would cover.
    spawn(AppDialog::info(&window(), {}));
    waitFor("dialogConfirm");
    EXPECT_LT(toastTop(), 40);
}

/// The scrolling area around the open dialog's message, if there is one.
QScrollArea* areaAroundMessage()
{
    // The walk begins at the message's parent and goes outwards, so the nearest scrolling area is
    // the one returned.
    for (QWidget* around = waitFor("dialogMessage").parentWidget(); around; around = around->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(around))
            return area;
    }
    return nullptr;
}

// The first dialog stays open while the window shrinks, so it has to adapt in place; the second
// meets too little room from the start. In both cases the confirm button must remain wholly in
// sight, as only the texts may scroll.
TEST_F(Kit, ADialogsTextsScrollWhenTheWindowIsTooLowForThemAlsoOnceItIsMadeLower)
{
    const auto lines = [](int count) { return QStringList(count, "Hand the order over at the door.").join('\n'); };
    // The visible part has the widget's full size only if nothing of it is clipped.
    const auto wholly = [](const QWidget& widget) { return partInSight(widget).size() == widget.size(); };

    // Fourteen lines have room in the window as it opens, and too little once it is as low as it goes.
    spawn(AppDialog::info(&window(), {.title = QString{"Delivered?"}, .message = lines(14)}));
    waitFor("dialogConfirm");
    EXPECT_TRUE(wholly(waitFor("dialogMessage")));
    resize({400, 480});
    QScrollArea* area = areaAroundMessage();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(wholly(waitFor("dialogConfirm")));
    EXPECT_LE(waitFor("appDialog").height(), 480);
    // Scrolled to its end, the area must show the message's last row of pixels, so the two
    // bottoms, both in the message's own coordinates, have to agree.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    settle();
    const QWidget& message = waitFor("dialogMessage");
    EXPECT_EQ(partInSight(message).bottom(), message.rect().bottom()) << "the message's end scrolls into sight";
    tap("dialogConfirm");

    // Forty have too little from the start.
    resize(desktopWindow);
    spawn(AppDialog::info(&window(), {.title = QString{"Delivered?"}, .message = lines(40)}));
    waitFor("dialogConfirm");
    settle();
    ASSERT_NE(areaAroundMessage(), nullptr);
    // A scroll bar's maximum above 0 means that the content is taller than the area's viewport.
    EXPECT_GT(areaAroundMessage()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(wholly(waitFor("dialogConfirm")));
}

// Each question is asked once through a separate look and once through the main one, and the two
// cards must match pixel for pixel.
TEST_F(Kit, AQuestionBuiltAheadLooksAndAnswersAsOneBuiltWhenAsked)
{
    // A look of its own, the same as the window's, finds no card built ahead for it: its questions are built as asked.
    Look asked;
    // Brightness, language and window size are copied because a difference in any of them could
    // change the picture and spoil the comparison.
    asked.setDark(Look::main().isDark());
    asked.setLanguage(Look::main().language());
    asked.setWindowSize(Look::main().windowSize());
    struct Shown {
        QImage picture;
        QString title;
        std::optional<bool> answer;
    };
    // Asks under the given look, records the card, answers with the named button and returns what
    // was seen.
    const auto ask = [](Look& look, const AppDialog::Question& question, const QString& button) {
        const auto answer = std::make_shared<std::optional<bool>>();
        {
            // The look is in force only while the question is being started; the scope ends before
            // the test waits for the card.
            const Look::Scope scope{look};
            spawn(askInto(answer, question));
        }
        QWidget& card = waitFor("appDialog");
        settle();
        // Picture and title are taken before the tap, since the card is gone once it is answered.
        Shown shown{card.grab().toImage(), qobject_cast<QLabel*>(&waitFor("appDialog/dialogTitle"))->text()};
        tap(button);
        waitUntilGone("appDialog");
        // Once it is answered and the loop is idle, the next question's card is built.
        settle();
        shown.answer = *answer;
        return shown;
    };
    const AppDialog::Question plain{.title = QString{"Delivered?"}, .message = QString{"Hand the order over."}};
    const AppDialog::Question grave{.title = QString{"Refund the sale?"},
                                    .message = QString{"The cash goes back to the customer."},
                                    .note = QString{"It cannot be undone."},
                                    .icon = Icons::warningAmber,
                                    .confirmLabel = QString{"Refund"},
                                    .confirmIcon = Icons::undo,
                                    .isDestructive = true};

    // The result is thrown away: this round is there so that a card has been built ahead for the
    // main look before the first comparison.
    ask(Look::main(), plain, "dialogCancel");
    // The plain question comes again after the grave one to show that no note, icon or destructive
    // styling stays behind in a card.
    for (const AppDialog::Question& question : {plain, grave, plain}) {
        const Shown built = ask(asked, question, "dialogConfirm");
        const Shown ahead = ask(Look::main(), question, "dialogConfirm");
        EXPECT_EQ(ahead.title, question.title());
        EXPECT_EQ(ahead.picture, built.picture) << question.title().toStdString();
        EXPECT_EQ(ahead.answer, true);
        // Cancelling has to give false; an empty optional would mean that the question was never
        // answered.
        EXPECT_EQ(ask(Look::main(), question, "dialogCancel").answer, false);
    }
}

TEST_F(Kit, AmountsPutTheSymbolAfterTheFiguresInBothLanguages)
{
    // Where the symbol ends up once an Arabic line lays the text out from the right.
    const auto symbolFollowsFigures = [](const QString& shown, const QString& symbol) {
        // One line is laid out by hand with a right-to-left base direction, as an Arabic label
        // would do it, so the order on screen can be measured without painting.
        QTextLayout layout{shown, QFont{}};
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // Positions inside each run: where two runs meet, the caret has two places.
        const int figure = shown.indexOf(QRegularExpression{"[0-9]"}) + 1;
        // A larger x lies further right, so true means that the symbol stands to the right of the
        // figures.
        return line.cursorToX(shown.indexOf(symbol) + symbol.size() - 1) > line.cursorToX(figure);
    };

    setLanguage("ar");
    show(Column{Label{money(12.5)}.named("price"), Label{withSymbol("-15.00")}.named("discount")});
    // The raw label text is used here, because the layout depends on each character the label
    // really holds.
    const QString price = static_cast<QLabel&>(waitFor("price")).text();
    const QString discount = static_cast<QLabel&>(waitFor("discount")).text();
    EXPECT_EQ(textOf("price"), "12.50 ر.س");
    EXPECT_TRUE(symbolFollowsFigures(price, "ر.س")) << qPrintable(price);
    EXPECT_TRUE(symbolFollowsFigures(discount, "ر.س")) << qPrintable(discount);
    // The bare string has to fail, which shows that the check can tell the two orders apart.
    EXPECT_FALSE(symbolFollowsFigures("12.50 ر.س", "ر.س")) << "the line's own direction would put it first";

    setLanguage("en");
    // In English the raw text is exactly the figures and the symbol, with no further characters in
    // it.
    EXPECT_EQ(static_cast<QLabel&>(waitFor("price")).text(), "12.50 SAR");
    EXPECT_EQ(static_cast<QLabel&>(waitFor("discount")).text(), "-15.00 SAR");
}

TEST_F(Kit, ThePagingBarSetsItsPageNumbersApartInTheLanguagesOrder)
{
    Var<int> page{2};
    int previous = 0;
    show(Column{
        PaginationBar{{.page = [&page] { return page(); }, .totalPages = 5, .onPrevious = [&previous] { ++previous; }}},
        Spacer{}});
    // Each number is a label of its own, so that it can be set bold between the words.
    const auto pieces = [] {
        QStringList read;
        // The labels are read in the order of the children, so this also checks the order in which
        // the pieces were added.
        for (const QLabel* label : waitFor("pagePosition").findChildren<QLabel*>())
            read.append(label->text());
        return read;
    };
    EXPECT_EQ(pieces(), QStringList({"Page", "2", "of", "5"}));
    EXPECT_EQ(textOf("pagePosition"), "Page 2 of 5");

    // Page 5 of 5 is the last, so the button for the next page has to be off while the previous
    // one still works.
    page.set(5);
    settle();
    EXPECT_EQ(pieces(), QStringList({"Page", "5", "of", "5"}));
    EXPECT_FALSE(waitFor("nextPage").isEnabled());
    tap("previousPage");
    EXPECT_EQ(previous, 1);

    setLanguage("ar");
    // The tap on the previous button only raised the counter, so the page is still 5. The expected
    // text comes from the Arabic sentence with its placeholders filled, so its word order is the
    // translation's own.
    EXPECT_EQ(textOf("pagePosition"), said("paginationPageOf").replace("{page}", "5").replace("{total}", "5"));
}

// Time counts only while nothing covers the hint. 9800 ms pass in all, yet it stays hidden,
// because the dialog starts the wait anew; 100 ms more complete 5000 ms since the dialog closed.
TEST_F(Kit, TheSlowHintWaitsFiveSecondsOnTopOfTheStack)
{
    show(Column{new SlowOperationHint(true)});
    clock.advance(4900ms);
    spawn(AppDialog::info(&window(), {}));
    tap("dialogConfirm");
    clock.advance(4900ms);
    EXPECT_FALSE(shows(said("slowServerHint")));
    clock.advance(100ms);
    EXPECT_TRUE(shows(said("slowServerHint")));
}

TEST_F(Kit, TheStepperAndItsPadRespectTheStock)
{
    Var<int> quantity{3};
    show(Center{
        AppQuantityStepper{{.quantity = quantity, .max = 10, .onSet = [&](int typed) { quantity.set(typed); }}}});
    tap("quantity");
    // The pad opens on 3 and the first key replaces it: 7. Adding 5 would make 75, above the
    // maximum of 10, so 7 stays. C clears to 0, another 0 changes nothing, 9 replaces the 0, and <
    // removes the last figure, which leaves 0.
    for (const auto& [key, display] :
         {std::pair{"7", "7"}, {"5", "7"}, {"C", "0"}, {"0", "0"}, {"9", "9"}, {"<", "0"}}) {
        tap(QString{"qtyPadKey_"} + key);
        EXPECT_EQ(textOf("qtyPadDisplay"), display);
    }
    // A quantity of 0 cannot be confirmed.
    EXPECT_FALSE(find("qtyPadConfirm")->isEnabled());

    // The keyboard works on the same pad: 10 equals the maximum and is accepted, after which the
    // stepper can go no higher.
    typeText("10");
    press(Qt::Key_Return);
    EXPECT_EQ(quantity(), 10);
    EXPECT_FALSE(find("increase")->isEnabled());
}

TEST_F(Kit, AChoiceChipTellsItsChoiceAndIsChosenAgainButNotWhileDisabled)
{
    Var<QString> chosen{"all"};
    Var<bool> enabled{true};
    int taps = 0;
    const Group chips = Row{}.spacing(8);
    // The callbacks hold their own copy of key, as the loop's string is gone by the time a chip is
    // tapped; the choice and the counter are shared by reference.
    for (const QString key : {"all", "open", "closed"})
        chips.add(ChoiceChip{
            {.label = key,
             .selected = [&chosen, key] { return chosen() == key; },
             .look = key == "closed" ? ChoiceChipLook::tinted : ChoiceChipLook::filled,
             .enabled = [&enabled] { return enabled(); },
             .onTap =
                 [&chosen, &taps, key] {
                     ++taps;
                     chosen.set(key);
                 }}}.named(key));
    show(Column{chips, Spacer{}});

    const auto checked = [](const QString& name) {
        return qobject_cast<QAbstractButton*>(&waitFor(name))->isChecked();
    };
    EXPECT_TRUE(checked("all"));
    tap("closed");
    EXPECT_EQ(chosen(), "closed");
    EXPECT_TRUE(checked("closed"));
    EXPECT_FALSE(checked("all"));
    tap("closed");
    EXPECT_EQ(taps, 2) << "choosing the chosen chip again still tells";

    enabled.set(false);
    settle();
    // The count is 2 from the taps before, so an unchanged 2 shows that the disabled chip did not
    // call back.
    tapAt(waitFor("open"), {4, 4});
    EXPECT_EQ(chosen(), "closed");
    EXPECT_EQ(taps, 2);
}

TEST_F(Kit, APillIsRestyledAndRepaintedOnlyWhenItsOwnChoiceTurns)
{
    // Counts paint events by object name. It returns false so that the event still reaches the
    // pill and the pill is really painted.
    struct Paints : QObject {
        QMap<QString, int> counts;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++counts[watched->objectName()];
            return false;
        }
    } paints;
    // The choice shares its state with a field the pills do not show, as a page's state holder does.
    Var<std::pair<int, int>> page{{0, 0}};
    const Group pills = Row{}.spacing(8);
    for (int pill = 0; pill < 5; ++pill) {
        const Node node = AppChoicePill{{.label = QString::number(pill),
                                         .selected = [&page, pill] { return page().first == pill; },
                                         .onTap = [&page, pill] { page.set({pill, page().second}); }}}
                              .named("pill" + QString::number(pill));
        // The filter sits on the pill's own widget, so paint events of its children are not
        // counted.
        node.widget()->installEventFilter(&paints);
        pills.add(node);
    }
    show(Column{pills, Spacer{}});
    const auto checked = [](int pill) {
        return qobject_cast<QAbstractButton*>(&waitFor("pill" + QString::number(pill)))->isChecked();
    };

    page.set({0, 1});
    settle();
    // Paints from showing the page and from the change just made are dropped, so what is counted
    // from here on follows from the tap.
    paints.counts.clear();
    tap("pill3");
    EXPECT_TRUE(checked(3));
    EXPECT_FALSE(checked(0));
    // QMap gives its keys in sorted order, so the list can be compared directly: the pill that
    // lost the choice and the one that gained it.
    EXPECT_EQ(QStringList(paints.counts.keys()), (QStringList{"pill0", "pill3"}));
}

TEST_F(Kit, AButtonThatNeverLoadsNorShowsAnIconLooksAsOneThatMightAndBuildsLess)
{
    Var<bool> loading{false};
    Var<Icons> icon{Icons::none};
    // Away from the window's corner, where the pointer rests and would light one up.
    show(Column{Gap{100}, AppButton{{.label = "Pay"}}.named("fixed"),
                AppButton{{.label = "Pay", .icon = icon, .isLoading = loading}}.named("bound"), Spacer{}});
    QWidget& fixed = waitFor("fixed");
    QWidget& bound = waitFor("bound");
    // With no icon and no loading, the bound button must look the same to the pixel, although it
    // holds more child widgets ready.
    EXPECT_EQ(fixed.grab().toImage(), bound.grab().toImage());
    EXPECT_LT(fixed.findChildren<QWidget*>().size(), bound.findChildren<QWidget*>().size());

    // The bound one still follows its values.
    icon.set(Icons::checkCircle);
    settle();
    EXPECT_NE(fixed.grab().toImage(), bound.grab().toImage());
    // The icon is taken away again first, so the next difference can come only from loading.
    icon.set(Icons::none);
    loading.set(true);
    settle();
    EXPECT_NE(fixed.grab().toImage(), bound.grab().toImage());
}

TEST_F(Kit, ScopeMenusTellNoChangeFromAPick)
{
    show(Center{Label{"anchor"}.named("anchor")});
    const QList<ScopeOption<int>> options{{1, "one"}, {2, "two"}, {3, "three"}};
    // Option 2 is already the current one. Picking it still gives a result that holds 2, whereas
    // an empty result would not be a pick.
    auto single = showScopeMenu(find("anchor"), options, 2);
    tapText("two");
    EXPECT_EQ(await(std::move(single))->value, 2);

    // Starts with 2 selected, taps the rows in turn, and closes with Escape, which hands the
    // selection over.
    const auto afterTapping = [&](const QStringList& rows) {
        auto result = showScopeMultiMenu(find("anchor"), "all", options, {2});
        for (const QString& row : rows)
            tapText(row);
        press(Qt::Key_Escape);
        return await(std::move(result));
    };
    // Tapping "one" twice goes from {2} to {1, 2} and back to {2}; the selection is as it was, so
    // there is no result.
    EXPECT_EQ(afterTapping({"one", "one"}), std::nullopt);
    // Choosing all is told as an empty list, which differs from no result.
    EXPECT_EQ(afterTapping({"all"}), QList<int>{});
    // The values come in the order of the options, not in the order they were tapped.
    EXPECT_EQ(afterTapping({"three", "one"}), (QList<int>{1, 2, 3}));
}

TEST_F(Kit, AScopeFieldHandsItselfOverOnlyWhileEnabled)
{
    Var<bool> enabled{true};
    QList<QWidget*> anchors;
    show(Center{Column{
        ScopeField{{.icon = Icons::storefront,
                    .label = "branch",
                    .value = "North",
                    .enabled = enabled,
                    .onTap = [&](QWidget* anchor) { anchors.append(anchor); }}}
            .named("regular"),
        ScopeField{{.compact = true, .icon = Icons::schedule, .label = "shift", .value = "all"}}.named("compact"),
    }});
    EXPECT_GE(find("regular")->height(), 44);
    EXPECT_TRUE(shows("branch:") && shows("North"));
    tap("regular");
    // The callback receives the field itself, so a caller can place a menu beside it.
    EXPECT_EQ(anchors, QList<QWidget*>{find("regular")});

    enabled.set(false);
    settle();
    tapAt(*find("regular"), find("regular")->rect().center());
    EXPECT_EQ(anchors.size(), 1);
    // This field was given no onTap, so a tap on it has to pass without one being called.
    tap("compact");
}

TEST_F(Kit, TheRangePickerKeepsToItsBoundsAndGivesWholeDays)
{
    show(Center{Label{"anchor"}.named("anchor")});
    const QDate first{2023, 1, 1};
    const QDate last{2026, 3, 10};
    // Opens the picker, taps the days in turn, confirms, and waits for the range. The days of
    // March 2026 are tapped without turning a page, so with no current range the picker has to
    // open on the last date's month.
    const auto pick = [&](std::optional<DateRange> current, const QStringList& days) {
        auto picked = showDateRangePicker(find("anchor"), current, first, last);
        for (const QString& day : days)
            tap("day_" + day);
        tap("confirmRange");
        return await(std::move(picked));
    };

    // A single tap gives a range that begins and ends on the same day.
    EXPECT_EQ(pick(std::nullopt, {"2026-03-04"}), (DateRange{{2026, 3, 4}, {2026, 3, 4}}));
    // A second day before the first starts the range over: the 9th and then the 2nd give the 2nd
    // alone, not the 2nd to the 9th.
    EXPECT_EQ(pick(std::nullopt, {"2026-03-09", "2026-03-02"}), (DateRange{{2026, 3, 2}, {2026, 3, 2}}));
    EXPECT_EQ(pick(std::nullopt, {"2026-03-02", "2026-03-09"}), (DateRange{{2026, 3, 2}, {2026, 3, 9}}));
    // Confirming without a tap returns the range that was passed in.
    EXPECT_EQ(pick(DateRange{{2026, 3, 3}, {2026, 3, 5}}, {}), (DateRange{{2026, 3, 3}, {2026, 3, 5}}));

    auto cancelled = showDateRangePicker(find("anchor"), std::nullopt, first, last);
    // Nothing is chosen yet, so there is nothing to confirm. The last date is the 10th, so the
    // 11th and the whole following month are out of reach.
    EXPECT_FALSE(find("confirmRange")->isEnabled());
    EXPECT_FALSE(find("day_2026-03-11")->isEnabled());
    EXPECT_FALSE(find("nextMonth")->isEnabled());
    // A day tapped before cancelling is discarded with the rest.
    tap("day_2026-03-10");
    tap("cancel");
    EXPECT_EQ(await(std::move(cancelled)), std::nullopt);

    auto earliest = showDateRangePicker(find("anchor"), DateRange{{2023, 1, 2}, {2023, 1, 3}}, first, last);
    EXPECT_FALSE(find("previousMonth")->isEnabled());
    // The bounds belong to the range: the first date itself can be chosen, though the month before
    // it cannot be reached.
    EXPECT_TRUE(find("day_2023-01-01")->isEnabled());
    press(Qt::Key_Escape);
    EXPECT_EQ(await(std::move(earliest)), std::nullopt);
}

TEST_F(Kit, TheOfflineBarHidesTheSlowOne)
{
    // The slow state is recorded once, before the network goes, and must still stand when it
    // returns; while offline, it is only hidden.
    sl.get<ServerHealthMonitor>().record(20s, RequestOutcome::TimedOut);
    reportNetwork(false);
    EXPECT_TRUE(find("offlineBanner") && !find("serverSlowBanner"));
    reportNetwork(true);
    EXPECT_TRUE(!find("offlineBanner") && find("serverSlowBanner"));
}

TEST_F(Kit, ASignedPictureIsDownloadedOnceAndKeptOnDisk)
{
    // At 800 by 400, a request for a width of 400 has to halve both sides, which gives 400 by 200.
    QImage red{800, 400, QImage::Format_RGB32};
    red.fill(Qt::red);
    QBuffer png;
    red.save(&png, "PNG");
    office.failAlways("/dish.png", Fault::raw(200, png.data()));
    const auto pictureOf = [](const QString& url) {
        // The look-up is repeated in each round because it is what starts the download; the comma
        // operator discards its result, and the wait ends once nothing is loading.
        waitUntil([&] { return sl.get<ImageCache>().lookUp(url, 400), !sl.get<ImageCache>().isLoading(); });
        return sl.get<ImageCache>().lookUp(url, 400);
    };

    EXPECT_EQ(pictureOf(office.baseUrl() + "/dish.png?X-Amz-Signature=1").pixmap.size(), QSize(400, 200));
    // After the relaunch the picture has to come from disk. The signature in the address is now a
    // different one, so a count of 1 also shows that it plays no part in finding the stored file.
    relaunch();
    EXPECT_FALSE(pictureOf(office.baseUrl() + "/dish.png?X-Amz-Signature=2").pixmap.isNull());
    EXPECT_EQ(office.count("/dish.png"), 1);

    // The file exists and is a valid picture, so the failure comes from the kind of address.
    red.save(folders().data + "/private.png");
    EXPECT_TRUE(pictureOf("file://" + folders().data + "/private.png").failed);
}

TEST_F(Kit, APictureCutAsItArrivesPaintsAsOneCutWhilePainting)
{
    // The colour changes with each column, so a cut or scaling that is off sideways alters the
    // pixels.
    QImage stripes{600, 300, QImage::Format_RGB32};
    for (int x = 0; x < stripes.width(); ++x)
        stripes.setPixelColor(x, 0, QColor::fromHsv(x % 360, 200, 220));
    // All rows are alike, so the first is copied whole instead of being set pixel by pixel.
    for (int y = 1; y < stripes.height(); ++y)
        std::copy_n(stripes.constScanLine(0), stripes.bytesPerLine(), stripes.scanLine(y));
    QBuffer png;
    stripes.save(&png, "PNG");
    office.failAlways("/dish.png", Fault::raw(200, png.data()));
    const AppImage::Options picture{
        .url = office.baseUrl() + "/dish.png", .borderRadius = 12, .corners = Sides::top, .cacheWidth = 300};
    // The canvas grows with the pixel ratio while the painter keeps to logical units, so the same
    // rectangle serves both ratios.
    const auto paintAt = [&](double pixelRatio) {
        QImage canvas{QSize{130, 90} * pixelRatio, QImage::Format_ARGB32_Premultiplied};
        canvas.setDevicePixelRatio(pixelRatio);
        canvas.fill(Qt::white);
        QPainter painter{&canvas};
        AppImage::paint(painter, {3, 4, 120, 80}, picture);
        return canvas;
    };

    for (const double pixelRatio : {1.0, 2.0}) {
        SCOPED_TRACE(pixelRatio);
        // Both caches start empty. The first paint only sets off the loading, the second uses the
        // picture as it was cut on arrival, and once the pixmap cache is cleared, the third has to
        // cut it while painting.
        QPixmapCache::clear();
        relaunch();
        paintAt(pixelRatio);
        waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the picture");
        const QImage cutOnArrival = paintAt(pixelRatio);
        QPixmapCache::clear();
        EXPECT_EQ(cutOnArrival, paintAt(pixelRatio));
        // Two blank canvases would be equal too, so a point inside the picture must not be white.
        // An image is read in device pixels, hence the factor.
        EXPECT_NE(cutOnArrival.pixelColor(QPoint{60, 40} * pixelRatio), QColor(Qt::white));
    }
}

} // namespace
} // namespace vantrel::test
