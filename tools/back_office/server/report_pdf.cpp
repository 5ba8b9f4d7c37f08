/*
 * Prints a report as an A4 PDF held in memory. `reportPdf` goes through the report twice, first
 * for its single values and then for its lists, so the figures come before the rows whatever the
 * order of the keys. `Page` places each line below the last and starts a new page when one is
 * full. Objects directly under the report are not printed.
 */
#include "back_office/server/report_pdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace vantrel::back_office {
namespace {

// 12.5 becomes "12.50", while a whole number stays "3" and null is written as "null".
QString scalarText(const Json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_number_float())
        return QString::number(value.get<double>(), 'f', 2);
    return QString::fromStdString(value.dump());
}

class Page {
public:
    explicit Page(QPdfWriter& writer) : writer_(writer), painter_(&writer) {}

    void line(const QString& text, int pointSize = 10, bool bold = false)
    {
        QFont font = painter_.font();
        font.setPointSize(pointSize);
        font.setBold(bold);
        painter_.setFont(font);
        // Measured after the font is set, since a heading needs more height than a row.
        const int height = painter_.fontMetrics().height();
        // Checked before drawing, so that no line is cut by the foot of the page.
        if (y_ + height > painter_.viewport().height()) {
            writer_.newPage();
            y_ = 0;
        }
        painter_.drawText(QRect{0, y_, painter_.viewport().width(), height}, Qt::AlignLeft | Qt::AlignVCenter, text);
        y_ += height + height / 4;
    }

private:
    QPdfWriter& writer_;
    QPainter painter_;
    int y_ = 0;
};

} // namespace

QByteArray reportPdf(const QString& title, const QString& period, const QString& branch, const Json& report)
{
    QByteArray bytes;
    QBuffer buffer{&bytes};
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the page and then the writer, which completes the PDF, before
        // `bytes` is returned.
        QPdfWriter writer{&buffer};
        writer.setPageSize(QPageSize{QPageSize::A4});
        writer.setResolution(150);
        writer.setTitle(title);
        Page page{writer};
        page.line(title, 18, true);
        page.line(period);
        page.line(branch);
        for (const auto& [key, value] : report.items()) {
            if (!value.is_array() && !value.is_object())
                page.line(QString::fromStdString(key) + ": " + scalarText(value));
        }
        for (const auto& [key, value] : report.items()) {
            if (!value.is_array())
                continue;
            page.line(QString::fromStdString(key), 12, true);
            for (const Json& row : value) {
                // A row with the values "Rice" and 12.5 prints as "Rice  |  12.50"; nested lists
                // and objects are left out.
                QStringList cells;
                for (const auto& [name, cell] : row.items()) {
                    if (!cell.is_array() && !cell.is_object())
                        cells.append(scalarText(cell));
                }
                page.line(cells.join("  |  "));
            }
        }
    }
    return bytes;
}

} // namespace vantrel::back_office
