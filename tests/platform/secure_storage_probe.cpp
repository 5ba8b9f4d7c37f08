#include "platform/secure_storage.h"

#include <QCoreApplication>

#include <iostream>

using namespace vantrel;

namespace {

/// Each step is "read", "remove" or a secret to write. Prints what is read, and "failed" for a failure.
Task<> perform(SecureStorage* storage, QStringList steps)
{
    co_await nextTurn();
    for (const QString& step : steps) {
        try {
            if (step == "read")
                std::cout << (co_await storage->read("access_token")).value_or("nothing").toStdString() << ' ';
            else if (step == "remove")
                co_await storage->remove("access_token");
            else
                co_await storage->write("access_token", step);
        } catch (const Error&) {
            std::cout << "failed ";
        }
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application{argc, argv};
    const auto storage = systemSecureStorage("Vantrel POS");
    spawn(perform(storage.get(), QCoreApplication::arguments().mid(1)));
    return QCoreApplication::exec();
}
