/*
 * Writes rows of JSON values as an XLSX workbook with one sheet. `spreadsheetOf` builds the
 * sheet's XML cell by cell, adds the fixed parts that a workbook needs and has `zipOf` pack them
 * all into an archive. The parts refer to one another by path and by relation id, so a name
 * changed in one place must be changed in the others.
 */
#include "back_office/server/spreadsheet.h"

#include <QDataStream>
#include <QIODevice>
#include <QString>

namespace vantrel::back_office {
namespace {

struct File {
    QByteArray name;
    QByteArray content;
};

// Each value takes as many bytes as its type has, so callers must pass the exact width of the
// field: a `quint16` of 20 becomes the bytes 20 and 0.
template <typename... Integers>
QByteArray littleEndian(Integers... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    (stream << ... << values);
    return bytes;
}

quint32 crc32(const QByteArray& bytes)
{
    // Works bit by bit, lowest first, without a table. Empty content gives 0.
    quint32 crc = ~0U;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// A ZIP archive without compression; Qt has no public writer.
QByteArray zipOf(const std::vector<File>& files)
{
    constexpr quint16 version = 20;
    constexpr quint16 none = 0;
    constexpr quint16 firstOfJanuary1980 = 0x21;
    QByteArray archive;
    QByteArray directory;
    for (const File& file : files) {
        const auto size = static_cast<quint32>(file.content.size());
        // The fields that a file's own record and its directory entry share. The size stands
        // twice, as packed and as unpacked, which are equal without compression.
        const QByteArray header = littleEndian(version, none, none, none, firstOfJanuary1980, crc32(file.content), size,
                                               size, static_cast<quint16>(file.name.size()), none);
        // Must come before the file is appended, because `archive.size()` is then the offset at
        // which its record starts: 0 for the first file, and 30 bytes plus name and content for
        // the second.
        directory += "PK\1\2" + littleEndian(version) + header +
                     littleEndian(none, none, none, quint32{0}, static_cast<quint32>(archive.size())) + file.name;
        archive += "PK\3\4" + header + file.name + file.content;
    }
    const auto count = static_cast<quint16>(files.size());
    // The directory follows the files directly, so the archive's size is also the directory's
    // offset.
    return archive + directory + "PK\5\6" +
           littleEndian(none, none, count, count, static_cast<quint32>(directory.size()),
                        static_cast<quint32>(archive.size()), none);
}

QByteArray cellOf(const Json& value)
{
    if (!value.is_string())
        return "<c><v>" + QByteArray::fromStdString(value.dump()) + "</v></c>";
    const QString text = QString::fromStdString(value.get<std::string>());
    // The text stands in the cell itself, so no table of shared strings is needed. Unescaped, an
    // ampersand in a name would break the sheet's XML.
    return R"(<c t="inlineStr"><is><t>)" + text.toHtmlEscaped().toUtf8() + "</t></is></c>";
}

// The target is relative to the folder of the part that it belongs to: "xl/workbook.xml" from the
// root, but "sheet.xml" from within "xl".
QByteArray relationTo(const QByteArray& type, const QByteArray& target)
{
    return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)" +
           type + R"(" Target=")" + target + R"("/></Relationships>)";
}

// The part names are the archive's paths with a leading slash; the relation files are covered by
// their extension.
constexpr char contentTypes[] =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Override PartName="/xl/workbook.xml")"
    R"( ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
    R"(<Override PartName="/xl/sheet.xml")"
    R"( ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>)";

// "r1" is the id that `relationTo` gives, and leads to the sheet.
constexpr char workbook[] = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                            R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                            R"(<sheets><sheet name="Orders" sheetId="1" r:id="r1"/></sheets></workbook>)";

} // namespace

QByteArray spreadsheetOf(const std::vector<Json>& rows)
{
    QByteArray sheet = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (const Json& row : rows) {
        sheet += "<row>";
        // Cells carry no reference, so their order decides the column; one left out would move the
        // later ones to the left.
        for (const Json& value : row)
            sheet += cellOf(value);
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    return zipOf({{"[Content_Types].xml", contentTypes},
                  {"_rels/.rels", relationTo("officeDocument", "xl/workbook.xml")},
                  {"xl/workbook.xml", workbook},
                  {"xl/_rels/workbook.xml.rels", relationTo("worksheet", "sheet.xml")},
                  {"xl/sheet.xml", sheet}});
}

} // namespace vantrel::back_office
