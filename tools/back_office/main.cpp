#include "back_office/back_office.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <stdexcept>

using namespace vantrel::back_office;

namespace {

/// Appears whole or not at all, so that a script can wait for it.
void writeEnvFile(const BackOffice& office, const QString& path)
{
    QSaveFile file(path);
    // `commit` moves the finished temporary file into place, so a failure at any of the three
    // steps leaves an older file at that path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(office.envFile()) < 0 || !file.commit())
        throw std::runtime_error("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

void printWelcome(BackOffice& office)
{
    QTextStream out(stdout);
    out << "Stand-in back office at " << office.baseUrl() << "\n";
    out << "Sign in with the password " << sample::password << " as:\n";
    const auto& users = office.state().users;
    // The longest e-mail sets the column: if it has 20 characters, each role starts 22 after the
    // indent.
    std::size_t longest = 0;
    for (const User& user : users)
        longest = std::max(longest, user.email.size());
    for (const User& user : users) {
        out << "  " << QString::fromStdString(user.email).leftJustified(static_cast<qsizetype>(longest) + 2)
            << user.role.c_str();
        if (user.blindCount)
            out << ", counts the drawer blind";
        if (!user.activated)
            out << ", one-time code " << sample::oneTimeCode;
        out << "\n";
    }
    out << "Coupon " << sample::percentCoupon << "; customer " << sample::customerPhone << ", points code "
        << sample::oneTimeCode << "\n";
    out << "Place an online order: curl -X POST " << office.baseUrl() << "/control/online-order\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Reports are exported as PDF files, drawn without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it;
    // a value from the environment wins.
    const QGuiApplication application(argc, argv);
    const QCommandLineOption port("port", "The loopback port; 0 takes a free one.", "number", "0");
    const QCommandLineOption menuSize("menu-size", "Generate a menu of this many products.", "count", "0");
    const QCommandLineOption envFile("env-file", "Write the program's .env here once listening.", "path");
    const QCommandLineOption empty("empty", "Start without past sales and online orders.");
    QCommandLineParser parser;
    parser.setApplicationDescription("A stand-in back office for developing and testing Vantrel POS.");
    parser.addHelpOption();
    parser.addOptions({port, menuSize, envFile, empty});
    parser.process(application);

    try {
        // Text that is no number, or is out of range, converts to 0: `--port 70000` takes a free
        // port, and `--menu-size x` gives the sample menu.
        BackOffice office(
            {.port = parser.value(port).toUShort(), .menuSize = parser.value(menuSize).toInt(), .keepAlive = true});
        if (!parser.isSet(empty)) {
            // The weeks first, so that the lists stay newest first.
            office.addSampleWeeks();
            office.addSampleDay();
            office.addKitchenDay();
            office.addDriverDay();
            office.addSampleTables();
        }
        printWelcome(office);
        if (parser.isSet(envFile))
            writeEnvFile(office, parser.value(envFile));
        return QGuiApplication::exec();
    } catch (const std::exception& error) {
        QTextStream(stderr) << error.what() << "\n";
        return 1;
    }
}
