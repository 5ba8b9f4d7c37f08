#pragma once

#include "back_office/back_office.h"
#include "soak/diary.h"
#include "soak/dice.h"
#include "soak/till_process.h"
#include "virtual_printer/virtual_printer.h"

namespace vantrel::soak {

/// Plays one bad day: the cashier, who does what the screen says, and everything that goes wrong around the till.
class Cashier {
public:
    Cashier(quint32 seed, const QString& folder);

    /// Serves that many customers. Then all heals, what is parked or queued gets its chance, and the till is killed.
    void work(int customers);

    const Diary& diary() const { return diary_; }
    back_office::BackOffice& office() { return office_; }

private:
    enum class Link { up, serverDown, cablePulled };

    void changeTheWeather();
    void setLink(Link link);
    void plantTrouble(const QString& route);
    void launch();
    void killAndRestart();

    void serveCustomer();
    void recallAndSell(int number);
    void sell(qsizetype cart);
    void payIntoAKill();
    void noteSuccess(qsizetype cart, const Json& outcome);
    void moveCash();
    void sendQueue();
    void closeTheDay();

    /// Watches until the screen has something under `key`. A request that hangs is left to time out.
    Json waitFor(const char* key);
    void waitForQueue();
    void watchUntil(const std::function<bool()>& isDone);
    void endHangs();
    void count(const QString& what) { ++diary_.counts[what]; }

    quint32 seed_;
    Dice dice_;
    Diary diary_;
    TillProcess till_;
    back_office::BackOffice office_;
    virtual_printer::VirtualPrinter printer_;
    Link link_ = Link::up;
};

} // namespace vantrel::soak
