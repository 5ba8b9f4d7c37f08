/*
 * The reports repository, and then the bloc on top of it, run against a test back office whose
 * request log tells a fetched report from a remembered one. Reports fixes the clock and offers
 * blocking helpers; ReportsPage adds a bloc that lives for one test. Answers are steered by
 * queueing faults on a route before the request is made. A hanging fault holds its request until
 * office.release(), which lets a test put a clear, a new range or a closed page between question
 * and answer.
 */
#include "core/events/app_event_bus.h"
#include "features/reports/data/unmarked_orders_data_source.h"
#include "features/reports/presentation/reports_bloc.h"
#include "support/orders_fixture.h"

#include <QFile>
#include <QRegularExpression>

namespace vantrel::reports {
namespace {

using namespace test;

const QString totalsRoute = "GET /dashboard/reports/totals";
const QString ordersRoute = "GET /dashboard/orders";
// The wildcard takes in every report under that path, so a count on it adds up the financial and
// the costs requests.
const QString reportsRoute = "GET /dashboard/reports/*";

// A file that cannot be opened gives an empty array, so a missing export fails the content checks
// instead of stopping the test.
QByteArray contentOf(const QString& path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

/// The owner at the till of the main branch on 13 December 2026.
class Reports : public OrdersFixture {
protected:
    // The clock is set before the base fixture starts, so that its setup already runs at this
    // time. The dates in the targets and file names below, such as 13/12/2026 and 20261213, follow
    // from it.
    void SetUp() override
    {
        clock.setNow({QDate{2026, 12, 13}, QTime{15, 0}});
        OrdersFixture::SetUp();
    }

    static ReportsRepository& repository() { return sl.get<ReportsRepository>(); }
    static ReportRange today() { return ReportRange::forPeriod(ReportPeriod::today); }
    static const ReportDef& report(const QString& id) { return ReportCatalog::byId(id); }

    // Blocks until the load is done. Without force the answer may come from the repository's
    // memory and make no request.
    static ReportsSnapshot load(const QString& id, const ReportRange& range, bool force = false)
    {
        return await(repository().load(report(id), range, force));
    }

    /// A page of the online orders list, as the back office would send it.
    void serveOrders(Json orders, int times = 1)
    {
        // Despite its name, failOnce serves a good answer here: it replaces the next ones on the
        // route, in the order queued, so two calls give the first and the second page.
        office.failOnce(ordersRoute, Fault::answer(200, {{"success", true}, {"orders", std::move(orders)}}), times);
    }

    // In whole seconds, while the clock counts milliseconds.
    qint64 minutesAgo(int minutes) const { return clock.unixMillis() / 1000 - minutes * 60; }
};

TEST_F(Reports, SendsEachReportsScopeByteForByte)
{
    const ReportRange olaya = today().withBranches({sample::mainBranch});
    load("financial", today());
    EXPECT_EQ(office.lastRequest(totalsRoute).target,
              "/dashboard/reports/totals?locale=ar&startTime=13/12/2026&endTime=13/12/2026");
    load("financial", olaya.withShifts({1}));
    EXPECT_EQ(office.lastRequest(totalsRoute).target,
              "/dashboard/reports/totals?locale=ar&startTime=13/12/2026&endTime=13/12/2026"
              "&branches[]=branch-olaya&shifts[]=1");
    // The range still carries dates and a shift, but the costs report is sent the branch alone.
    // What goes into the target depends on the report as well as on the range.
    load("costs", olaya.withShifts({1}));
    EXPECT_EQ(office.lastRequest("GET /dashboard/reports/costs").target,
              "/dashboard/reports/costs?locale=ar&branches[]=branch-olaya");
}

TEST_F(Reports, KeepsTheReportsOfOneRange)
{
    const ReportRange yesterday = ReportRange::forPeriod(ReportPeriod::yesterday);
    EXPECT_TRUE(load("financial", today()).bulk);
    EXPECT_TRUE(load("costs", today()).bulk);
    // The financial report is asked for the second time and comes from memory, so three loads make
    // two requests.
    EXPECT_TRUE(load("financial", today()).bulk);
    EXPECT_EQ(office.count(reportsRoute), 2);
    EXPECT_TRUE(repository().cached(report("costs"), today()));

    // A forced load asks again and keeps the others.
    load("financial", today(), true);
    EXPECT_EQ(office.count(reportsRoute), 3);
    EXPECT_TRUE(repository().cached(report("costs"), today()));

    // Memory holds one range at a time: loading yesterday's costs, the fourth request, drops all
    // of today's reports. Going back to today is then the fifth.
    load("costs", yesterday);
    EXPECT_FALSE(repository().cached(report("financial"), today()));
    load("financial", today());
    EXPECT_EQ(office.count(reportsRoute), 5);

    // The failed load is the sixth request and leaves nothing behind, so the same load afterwards
    // goes out again as the seventh.
    office.failOnce(totalsRoute, Fault::error(500));
    load("financial", yesterday);
    EXPECT_FALSE(repository().cached(report("financial"), yesterday));
    EXPECT_TRUE(load("financial", yesterday).bulk);
    EXPECT_EQ(office.count(reportsRoute), 7);

    // Signing out empties the memory, so the next user does not see the reports of the one before.
    sl.get<AppEventBus>().emit(UserSignedOut{});
    settle();
    EXPECT_FALSE(repository().cached(report("financial"), yesterday));
}

TEST_F(Reports, TellsWhyAReportIsMissing)
{
    const std::pair<Fault, QString> cases[]{
        {Fault::error(403, "Forbidden"), "لا تملك صلاحية عرض التقارير."},
        {Fault::error(422, "Shift filter needs a single Branch"), "تصفية الشِفت متاحة عند اختيار فرع واحد فقط."},
    };
    for (const auto& [fault, text] : cases) {
        office.failOnce(totalsRoute, fault);
        // Forced, so that no remembered answer can stand in for the fault.
        const ReportsSnapshot snapshot = load("financial", today(), true);
        EXPECT_FALSE(snapshot.bulk);
        EXPECT_EQ(snapshot.error, text);
    }
    office.failOnce(totalsRoute, Fault::error(500, "boom"));
    // For a server error without a text of its own, it is enough that the user is told something.
    EXPECT_FALSE(load("financial", today(), true).error->isEmpty());

    // The server's own rules, for a role without the right and for shifts across branches.
    signIn("cashier");
    EXPECT_EQ(load("financial", today(), true).error, "لا تملك صلاحية عرض التقارير.");
    signIn("owner");
    // Shifts belong to one branch, and this request names a shift but no branch, so the server
    // itself refuses it with 422.
    EXPECT_EQ(office.call(sample::owner, "GET", "/dashboard/reports/totals?shifts[]=0").status, 422);
}

TEST_F(Reports, DropsAnAnswerThatWasAskedForBeforeAClear)
{
    office.failOnce(totalsRoute, Fault::hang());
    Task<ReportsSnapshot> late = repository().load(report("financial"), today(), false);
    // The request must have reached the office before the clear. Otherwise it could go out
    // afterwards and count as a current one.
    waitUntil([&] { return office.heldCount() == 1; });
    // The next user opens the same range.
    repository().clear();
    // This load makes today the remembered range again, so a late answer for today cannot be told
    // from a current one by its range alone.
    load("costs", today());
    office.release();
    // Whoever asked still gets the answer; it is just not stored for others.
    EXPECT_TRUE(await(std::move(late)).bulk);
    EXPECT_FALSE(repository().cached(report("financial"), today()));
    EXPECT_TRUE(repository().cached(report("costs"), today()));
}

TEST_F(Reports, ExportsTheServersFileWholeOrNotAtAll)
{
    // With the clock at 13 December, this month runs from the 1st to the 13th, which gives both
    // the dates in the request and 20261201_20261213 in the file name.
    const ReportRange month = ReportRange::forPeriod(ReportPeriod::thisMonth);
    const ReportExportResult saved =
        await(repository().exportReport(ReportExportFormat::pdf, month, report("financial")));
    ASSERT_TRUE(saved.path) << saved.error.value_or("").toStdString();
    EXPECT_EQ(*saved.path, folders().documents + "/reports/financial_20261201_20261213.pdf");
    const back_office::Request sent = office.lastRequest(totalsRoute);
    EXPECT_EQ(sent.target, "/dashboard/reports/totals?locale=ar&startTime=01/12/2026&endTime=13/12/2026&export=pdf");
    const QByteArray file = contentOf(*saved.path);
    EXPECT_TRUE(file.startsWith("%PDF-"));
    // Served again, the file differs only in the second it was made at.
    const auto undated = [](const QByteArray& pdf) {
        // Latin-1 maps every byte to one character, so binary parts of the file survive the
        // conversion and still count in the comparison.
        return QString::fromLatin1(pdf).remove(QRegularExpression{R"(/CreationDate \(D:\d+Z\))"});
    };
    EXPECT_EQ(undated(file), undated(office.replay(sent).body));

    // A 200 answer with an empty body is a failure too, and the file saved before must stay as it
    // was.
    office.failOnce(totalsRoute, Fault::raw(200, {}, {{"Content-Type", "application/pdf"}}));
    const ReportExportResult empty =
        await(repository().exportReport(ReportExportFormat::pdf, month, report("financial")));
    EXPECT_EQ(empty.error, "الملف المُستلم فارغ");
    EXPECT_EQ(contentOf(*saved.path), file);

    // Stock is sent no dates, yet its file name still carries the chosen range.
    const ReportExportResult stock =
        await(repository().exportReport(ReportExportFormat::pdf, month, report("storage_quantities")));
    EXPECT_TRUE(stock.path->endsWith("storage_quantities_20261201_20261213.pdf"));
    EXPECT_EQ(office.lastRequest("GET /dashboard/reports/storage-quantities").target,
              "/dashboard/reports/storage-quantities?locale=ar&export=pdf");
    EXPECT_EQ(office.call(sample::owner, "GET", "/dashboard/reports/costs?export=xlsx").status, 422);
}

TEST_F(Reports, FindsThePaidOnlineOrdersNobodyMarked)
{
    office.addSampleDay();
    office.addSampleWeeks();
    const QList<UnmarkedOrder> found = await(repository().unmarkedToday());
    // Two orders of the sample data qualify, and the newer comes first: 35 minutes old before 50.
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].time, minutesAgo(35));
    EXPECT_EQ(found[1].time, minutesAgo(50));
    EXPECT_EQ(found[0].method, "card");
    EXPECT_EQ(office.lastRequest(ordersRoute).target,
              "/dashboard/orders?locale=ar&page=1&length=50&branches=branch-olaya");

    // Within two minutes the scan is shared; then it runs again.
    clock.advance(119s);
    EXPECT_EQ(await(repository().unmarkedToday()), found);
    EXPECT_EQ(office.count(ordersRoute), 1);
    // This makes 121 seconds since the scan, just past the two minutes for which it is shared.
    clock.advance(2s);
    await(repository().unmarkedToday());
    EXPECT_EQ(office.count(ordersRoute), 2);

    // A failed scan hides the list and is not kept.
    repository().clear();
    office.failOnce(ordersRoute, Fault::error(500));
    EXPECT_TRUE(await(repository().unmarkedToday()).isEmpty());
    // The clock has not moved since the failure, so finding two orders here shows that the empty
    // result was not shared.
    EXPECT_EQ(await(repository().unmarkedToday()).size(), 2);
}

TEST_F(Reports, TellsWhichOrdersAreUnmarked)
{
    // Builds a paid order of 12.50 that would be listed if old enough; the extra fields are merged
    // last and so override the defaults.
    const auto order = [&](const char* id, int minutes, Json fields = Json::object()) {
        Json made{{"_id", id}, {"time", minutesAgo(minutes)}, {"paid", true}, {"total", 12.5}};
        made.update(fields);
        return made;
    };
    // The age limit lies between 29 and 31 minutes. Progress is compared exactly, so "delivered"
    // leaves an order out while "Delivered" does not. The text "true" is not taken as paid, a time
    // in milliseconds is brought down to seconds, and an order without a time or an entry that is
    // no object is skipped.
    serveOrders(Json::array({
        order("young", 29),
        order("old", 31, {{"paymentMethod", "CASH"}, {"orderId", 7}}),
        order("delivered", 40, {{"progress", "delivered"}}),
        order("capital", 41, {{"progress", "Delivered"}}),
        order("cancelled", 42, {{"status", "Cancelled"}}),
        order("unpaid", 43, {{"paid", "true"}}),
        order("millis", 44, {{"time", minutesAgo(44) * 1000}}),
        order("timeless", 45, {{"time", nullptr}}),
        "not an order",
    }));
    const QList<UnmarkedOrder> found = await(repository().unmarkedToday());
    QStringList ids;
    for (const UnmarkedOrder& unmarked : found)
        ids.append(unmarked.id);
    EXPECT_EQ(ids, (QStringList{"7", "capital", "millis"}));
    // The orderId takes precedence over _id, and the payment method is put in lower case.
    EXPECT_EQ(found[0], (UnmarkedOrder{"7", minutesAgo(31), 12.5, "cash", true}));
    EXPECT_EQ(found[2].time, minutesAgo(44));

    // A full page of today goes on to the next, which stops at yesterday but still reads the rest of its page.
    repository().clear();
    office.clearRequests();
    Json full = Json::array();
    // Fifty is the page length asked for, so this page counts as full and there may be more. Its
    // orders are 10 minutes old, too young to be listed, so the two found below come from the
    // second page.
    for (int i = 0; i < 50; ++i)
        full.push_back(order("today", 10));
    serveOrders(full);
    serveOrders(Json::array({order("a", 60), order("yesterday", 24 * 60), order("b", 70)}));
    EXPECT_EQ(await(repository().unmarkedToday()).size(), 2);
    EXPECT_EQ(office.count(ordersRoute), 2);

    // One unreadable time spoils the scan.
    repository().clear();
    // Text in the time field is treated more strictly than null, which was skipped above: here
    // even the good order "a" is not listed.
    serveOrders(Json::array({order("a", 60), order("bad", 60, {{"time", "noon"}})}));
    EXPECT_TRUE(await(repository().unmarkedToday()).isEmpty());
}

class ReportsPage : public Reports {
protected:
    void SetUp() override
    {
        Reports::SetUp();
        // Made after the base setup, because the bloc gets what it needs from the services
        // prepared there.
        bloc = sl.make<ReportsBloc>();
    }

    void TearDown() override
    {
        // The bloc goes first, while the services it uses still exist.
        bloc.reset();
        Reports::TearDown();
    }

    const ReportsState& state() const { return bloc->state(); }

    // Pass false when the opening event has already been added and just the wait is needed.
    void open(bool add = true)
    {
        if (add)
            bloc->add(ReportsOpened{});
        waitUntil([&] { return state().status == ReportsStatus::ready; });
        settle();
    }

    std::unique_ptr<ReportsBloc> bloc;
};

TEST_F(ReportsPage, OpensOnTodaysFinancialReport)
{
    EXPECT_EQ(state().status, ReportsStatus::initial);
    // Held, so that the loading state is seen however fast the answer would come.
    office.failOnce(totalsRoute, Fault::hang());
    bloc->add(ReportsOpened{});
    waitUntil([&] { return office.heldCount() == 1; });
    EXPECT_EQ(state().status, ReportsStatus::loading);
    office.release();
    open(false);
    EXPECT_TRUE(state().hasSelectedReport());
    EXPECT_EQ(state().selectedId, "financial");
    EXPECT_EQ(state().range, today());

    // Another report once, then from memory; the one already shown is no event at all.
    bloc->add(ReportSelected{"costs"});
    // Both conditions are needed: the status is still ready from the financial report until the
    // new event is handled.
    waitUntil([&] { return state().status == ReportsStatus::ready && state().selectedId == "costs"; });
    bloc->add(ReportSelected{"financial"});
    settle();
    EXPECT_EQ(state().status, ReportsStatus::ready);
    EXPECT_TRUE(state().hasSelectedReport());
    bloc->add(ReportSelected{"financial"});
    settle();
    // One request each for financial and costs; going back to financial and choosing it again
    // added none.
    EXPECT_EQ(office.count(reportsRoute), 2);

    // A refresh asks for the shown report only.
    bloc->add(ReportsRefreshRequested{});
    waitUntil([&] { return state().status == ReportsStatus::ready; });
    EXPECT_EQ(office.count(totalsRoute), 2);
    EXPECT_TRUE(repository().cached(report("costs"), today()));
}

TEST_F(ReportsPage, ShowsOnlyTheAnswerOfTheLatestRange)
{
    open();
    office.failOnce(totalsRoute, Fault::hang());
    bloc->add(ReportsRefreshRequested{});
    // Once the refresh has used up the hanging fault, the request for yesterday is answered
    // normally and overtakes it.
    waitUntil([&] { return office.heldCount() == 1; });
    const ReportRange yesterday = ReportRange::forPeriod(ReportPeriod::yesterday);
    bloc->add(ReportsFilterChanged{yesterday, ReportPeriod::yesterday});
    waitUntil([&] { return state().status == ReportsStatus::ready; });
    // A copy, so that the state after the late answer can be compared with what was shown before
    // it.
    const ReportsSnapshot shown = *state().snapshot;
    office.release();
    settle();
    EXPECT_EQ(state().range, yesterday);
    EXPECT_EQ(*state().snapshot, shown);
    EXPECT_EQ(state().status, ReportsStatus::ready);
}

TEST_F(ReportsPage, CountsTheShiftsOfOneBranch)
{
    open();
    bloc->add(ReportsFilterChanged{today().withBranches({sample::mainBranch}), ReportPeriod::today});
    waitUntil([&] { return state().shiftCount == 2; });
    bloc->add(ReportsFilterChanged{today().withBranches({"branch-nowhere"}), ReportPeriod::today});
    // Waiting for ready as well means that the missing count is checked once the report for the
    // unknown branch has loaded.
    waitUntil([&] { return !state().shiftCount && state().status == ReportsStatus::ready; });
    bloc->add(ReportsFilterChanged{today().withBranches({sample::mainBranch}), ReportPeriod::today});
    waitUntil([&] { return state().shiftCount == 2; });
    bloc->add(ReportsFilterChanged{today(), ReportPeriod::today});
    waitUntil([&] { return !state().shiftCount; });
}

TEST_F(ReportsPage, ListsUnmarkedOrdersOnlyForRangesWithToday)
{
    office.addSampleDay();
    office.addSampleWeeks();
    open();
    waitUntil([&] { return state().unmarked.size() == 2; });
    // A range without today clears the list in the state but leaves the repository's scan alone,
    // so last7 can use it again.
    bloc->add(ReportsFilterChanged{ReportRange::forPeriod(ReportPeriod::yesterday), ReportPeriod::yesterday});
    waitUntil([&] { return state().unmarked.isEmpty(); });
    bloc->add(ReportsFilterChanged{ReportRange::forPeriod(ReportPeriod::last7), ReportPeriod::last7});
    waitUntil([&] { return state().unmarked.size() == 2; });
    // All of that was one scan.
    EXPECT_EQ(office.count(ordersRoute), 1);
}

TEST_F(ReportsPage, ExportsAndReportsTheOutcome)
{
    open();
    bloc->add(ReportExportRequested{});
    settle();
    EXPECT_EQ(state().exportStatus, ReportExportStatus::running);
    waitUntil([&] { return state().exportStatus == ReportExportStatus::ready; });
    EXPECT_TRUE(state().exportResult->path->endsWith("/reports/financial_20261213_20261213.pdf"));

    // An export goes to the same route as the report itself, so a fault on the totals route hits
    // it.
    office.failOnce(totalsRoute, Fault::error(403));
    bloc->add(ReportExportRequested{});
    waitUntil([&] { return state().exportStatus == ReportExportStatus::failed; });
    EXPECT_EQ(state().exportResult->error, "لا تملك صلاحية عرض التقارير.");
}

TEST_F(ReportsPage, AClosedPageTouchesNothingButTheExportIsSaved)
{
    open();
    const QString path = folders().documents + "/reports/financial_20261213_20261213.pdf";
    office.failOnce(totalsRoute, Fault::hang());
    bloc->add(ReportExportRequested{});
    waitUntil([&] { return office.heldCount() == 1; });
    // Queued after the first hang was used up by the export, so this one goes to the refresh. That
    // leaves one held answer whose file must still be written and one that nobody waits for.
    office.failOnce(totalsRoute, Fault::hang());
    bloc->add(ReportsRefreshRequested{});
    waitUntil([&] { return office.heldCount() == 2; });
    bloc->close();
    // An event added after close() must be ignored; the count of costs requests at the end proves
    // it.
    bloc->add(ReportSelected{"costs"});
    bloc.reset();
    office.release();
    settle();
    ASSERT_EVENTUALLY(QFile::exists(path));
    EXPECT_TRUE(contentOf(path).startsWith("%PDF-"));
    EXPECT_EQ(office.count("GET /dashboard/reports/costs"), 0);
}

} // namespace
} // namespace vantrel::reports
