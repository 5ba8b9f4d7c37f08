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
    const virtual_printer::VirtualPrinter& kitchenPrinter() const { return kitchen_; }
    const virtual_printer::VirtualPrinter& chefsPrinter() const { return chefsPrinter_; }
    const virtual_printer::VirtualPrinter& countersKitchen() const { return countersKitchen_; }
    const virtual_printer::VirtualPrinter& managersPrinter() const { return managersPrinter_; }

private:
    enum class Link { up, serverDown, cablePulled };

    void changeTheWeather();
    void setLink(Link link);
    /// Without `mayRefuse`, the request meets any trouble but a refusal. Whether the server books it and the answer is
    /// lost, so far as the trouble decides; nothing is planted while the server is away.
    bool plantTrouble(const QString& route, bool mayRefuse = true);
    void launch();
    void launchWaiter();
    /// What a device starts with: the back office, its sign-in, its printers and whether its cable is in.
    Json device(const char* user, Json printers) const;
    /// Kills a device and, once the troubles it met are gone, starts it again.
    void killAndRelaunch(TillProcess& till, const char* fault, void (Cashier::*relaunch)());
    void killAndRestart();
    void killTheWaiter();

    // The waiter, on a till of its own, serves the upper floor; the cashier's pay-later sales keep to the ground one.
    void serveTables();
    void seat();
    void sendRound(Visit& visit);
    void sendRoundIntoAKill(Visit& visit);
    void removeAnOrder();
    void cancelTheBill(Visit& visit);
    void payTheBill(Visit& visit);
    void payTheBillIntoAKill(Visit& visit);
    void settleACutShortPayment(Visit& visit);
    void freeTheEmptyBill(Visit& visit);
    void readTheFloors();
    void freeTheTable(Visit& visit);
    void closeTheTables();
    const Json& askWaiter(const char* step, Json with = {});

    // Online orders, placed on the back office and accepted at the counter, by hand or by the till itself.
    void orderOnline();
    /// The server books the acceptance, by hand or by the till, and the till dies before it hears so.
    void acceptIntoAKill(const QString& number, const QString& id);

    // The driver, on a phone of its own, takes the deliveries out and hands them over.
    void launchDriver();
    void killTheDriver();
    void drive();

    // The chef, on a till of its own, moves the board on.
    void launchChef();
    void killTheChef();
    void cook();

    // The manager, on a till of its own, ends and reprints orders, keeps a local shift and reads a report. The
    // manager's dice are its own, so that the rest of the day goes as it would without.
    void launchManager();
    void killTheManager();
    void manage(int step);
    void endAnOrder();
    void endIntoAKill(const QString& id, const QString& route);
    void reprint();
    void keepTheShift();
    void readTheReport();
    /// A sold cart's order or an accepted online order, as its id and its number; nothing when there is none.
    std::optional<std::pair<QString, QString>> pickAnOrder(bool online);
    bool openTheOrder(const std::pair<QString, QString>& order);
    const Json& askManager(const char* step, Json with = {});
    void watchTheManager(const std::function<bool(const Json&)>& isDone);

    void serveCustomer();
    void recallAndSell(int number);
    void sell(qsizetype cart);
    void payIntoAKill();
    /// After a payment whose answer was lost, the customer adds a dish and the cable is pulled before it is paid again.
    void addADishAndGoOffline(Cart& cart);
    void noteSuccess(qsizetype cart, const Json& outcome);
    void moveCash();
    void sendQueue();
    void closeTheDay();

    /// Watches until the screen has something under `key`. A request that hangs is left to time out.
    Json waitFor(const char* key);
    void waitForQueue();
    void watchUntil(const std::function<bool()>& isDone, TillProcess* till = nullptr);
    void waitForTheTable();
    void endHangs();
    void count(const QString& what) { ++diary_.counts[what]; }

    quint32 seed_;
    Dice dice_;
    Diary diary_;
    TillProcess till_;
    TillProcess waiter_;
    TillProcess chef_;
    TillProcess driver_;
    TillProcess manager_;
    back_office::BackOffice office_;
    virtual_printer::VirtualPrinter printer_;
    virtual_printer::VirtualPrinter kitchen_;
    virtual_printer::VirtualPrinter chefsPrinter_;
    virtual_printer::VirtualPrinter countersKitchen_;
    virtual_printer::VirtualPrinter managersPrinter_;
    bool autoAccepts_ = false;
    /// The till prints what it accepts once the cashier has been to its settings.
    bool printsOnAccept_ = false;
    Link link_ = Link::up;
    /// The waiter's visit in progress, as a place in the diary.
    std::optional<qsizetype> visit_;
    int nextTable_ = 0;
    int managerLaunches_ = 0;
};

} // namespace vantrel::soak
