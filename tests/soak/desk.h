#pragma once

#include "runtime/json.h"
#include "runtime/stream.h"

#include <QObject>

namespace vantrel::test {
class FakeClock;
struct Machine;
} // namespace vantrel::test

namespace vantrel::soak {

/// The manager's side of the till process: the order's details, the local shifts and the reports, pressed as a
/// manager does.
class Desk : public QObject {
public:
    Desk(test::FakeClock& clock, test::Machine& machine);
    ~Desk() override;

    /// Spares the manager the welcome card, before the sign-in.
    static void beforeSignIn();

    bool performs(const QString& step) const;
    void perform(const QString& step, const Json& with);
    Json screen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openOrder(const Json& with);
    void refund(const Json& with);
    void reprint(const Json& with);
    void visitShifts(const Json& with);
    void openShift(const Json& with);
    void enterInShift(const Json& with);
    void closeShift(const Json& with);
    void readReport(const Json& with);
    void exportReport(const Json& with);

    /// Back to the selling screen, past whatever is open over it.
    void goHome();
    void waitOutNotices();
    void awaitHistory();
    void dieIfArmed();

    test::FakeClock& clock_;
    test::Machine& machine_;
    Subscription shiftChanges_;
    /// Each notice since the step began, as it read.
    QStringList toasts_;
    bool tapped_ = false;
    /// The till dies in the instant the next outcome shows.
    bool diesAtOutcome_ = false;
};

} // namespace vantrel::soak
