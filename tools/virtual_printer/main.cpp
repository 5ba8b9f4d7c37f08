/*
 * Runs the virtual printer as a console program that writes each job with pages to a PNG file.
 * main() reads the options, creates the output folder and starts the printer, then hands control
 * to the event loop, from which save() is called for each finished job. Progress goes to standard
 * output and startup errors to standard error with exit code 1.
 */
#include "virtual_printer/virtual_printer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::puts(qUtf8Printable(line));
    // Piped output is buffered, so without the flush a program waiting for the "listening" line
    // might not see it in time.
    std::fflush(stdout);
}

// `number` counts jobs from 1 and is padded to three digits, as in "-007.png", which keeps jobs of
// the same second apart. A job without pages is only reported.
void save(const virtual_printer::PrintJob& job, const QDir& folder, qsizetype number)
{
    if (job.pages.isEmpty())
        return say(QString{"job %1: %2"}.arg(number).arg(job.summary()));

    const QString time = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const QString path = folder.absoluteFilePath(QString{"%1-%2.png"}.arg(time).arg(number, 3, 10, QChar{'0'}));
    QImage picture = job.picture();
    picture.setText("Description", job.summary());
    // Both texts go in with one arg() call, so a "%1" inside an error message or path is not taken
    // for a placeholder.
    say(QString{"job %1: %2: %3"}.arg(number).arg(job.summary(), picture.save(path) ? path : "cannot write " + path));
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application{argc, argv};
    QCommandLineParser parser;
    parser.setApplicationDescription("A network printer for ESC/POS raster and TSPL jobs that prints to PNG files.");
    parser.addHelpOption();
    parser.addOptions({
        {"address", "The loopback address to listen on.", "address", "127.0.0.1"},
        {"port", "The port to listen on; 0 takes a free one.", "port", "9100"},
        {"output", "The folder for the pictures.", "folder", "prints"},
    });
    parser.process(application);

    try {
        bool validPort = false;
        // Text that is no number fails here, and so does one above 65535, such as 70000.
        const quint16 port = parser.value("port").toUShort(&validPort);
        if (!validPort)
            throw std::invalid_argument{"Not a port: " + parser.value("port").toStdString()};
        const QDir folder{parser.value("output")};
        if (!folder.mkpath("."))
            throw std::runtime_error{"Cannot create " + folder.path().toStdString()};

        virtual_printer::VirtualPrinter printer{parser.value("address"), port};
        // The constructor is already listening, but connections are only handled once exec() runs,
        // so setting the listener here misses no job.
        printer.onJob([&](const virtual_printer::PrintJob& job) { save(job, folder, printer.jobs().size()); });
        say(QString{"listening on %1:%2"}.arg(printer.address()).arg(printer.port()));
        return QCoreApplication::exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
