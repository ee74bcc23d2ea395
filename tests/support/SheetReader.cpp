/*
 * Reads spreadsheets by having LibreOffice convert them to flat XML and parsing the first table of
 * each result into rows of cells. readSheets sets up a throwaway profile, runs one conversion for
 * all the files and appends one entry to sheets per file, in the order given. firstSheet does the
 * parsing: it unfolds repeated cells and rows and cuts empty ones off the ends. On failure
 * readSheets returns false with the reason in error, and sheets may already hold the files read
 * before it.
 */
#include "support/SheetReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

namespace nxt {

namespace {

// The locale the reader works in, set in the profile before its first start.
QByteArray profileSettings(const QString &locale)
{
    // The locale goes into the XML as it stands, so it must be a plain name such as "it-IT".
    const QByteArray l = locale.toLatin1();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
           "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
           "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\">"
           "<value>" + l + "</value></prop></item>\n"
           "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooLocale\" oor:op=\"fuse\">"
           "<value>" + l + "</value></prop></item>\n"
           "</oor:items>\n";
}

// Long runs of empty rows or cells are the sheet's filler past the data.
constexpr int kFiller = 1000;

// The variables below carry the state from one XML event to the next. The start of a row or cell
// resets its values, characters add to the cell's text, and the end appends it as often as its
// repeat count says: a cell repeated 3 times gives three equal entries.
SheetRows firstSheet(QFile &file)
{
    SheetRows rows;
    QXmlStreamReader xml(&file);
    int tables = 0;
    SheetCell cell;
    int cellRepeat = 0;
    int rowRepeat = 0;
    QList<SheetCell> row;
    int paragraphs = 0;
    bool inParagraph = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            // A second table ends the reading. Before the first one the count is 0, and the check
            // below skips those elements.
            if (name == u"table:table" && ++tables > 1)
                break;
            if (tables != 1)
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (name == u"table:table-row") {
                row.clear();
                rowRepeat = a.hasAttribute(QLatin1String("table:number-rows-repeated"))
                                ? a.value(QLatin1String("table:number-rows-repeated")).toInt()
                                : 1;
            } else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                // A covered cell lies under a merged one but still takes up its column; counting
                // it keeps the cells after it at their index.
                cell = SheetCell{a.value(QLatin1String("office:value-type")).toString(),
                                 a.value(QLatin1String("office:value")).toString(), QString()};
                cellRepeat = a.hasAttribute(QLatin1String("table:number-columns-repeated"))
                                 ? a.value(QLatin1String("table:number-columns-repeated")).toInt()
                                 : 1;
                paragraphs = 0;
            } else if (name == u"text:p") {
                // The line break goes before every paragraph but the first, so "a" and "b" give
                // "a\nb" with none at the end.
                if (paragraphs++ > 0)
                    cell.text += u'\n';
                inParagraph = true;
            } else if (name == u"text:s") {
                // This element stands for spaces that XML would otherwise collapse: text:c of 3
                // adds three, and without the attribute it is one.
                const int n = a.hasAttribute(QLatin1String("text:c")) ? a.value(QLatin1String("text:c")).toInt() : 1;
                cell.text += QString(n, u' ');
            }
        } else if (xml.isCharacters() && tables == 1 && inParagraph) {
            // Text outside a paragraph, such as the indentation between elements, is no cell
            // content.
            cell.text += xml.text();
        } else if (xml.isEndElement() && tables == 1) {
            if (name == u"text:p")
                inParagraph = false;
            else if (name == u"table:table-cell" || name == u"table:covered-table-cell") {
                // A run of 999 is unfolded in full, one of 1000 or more is left out, so the
                // sheet's tail does not become thousands of entries.
                if (cellRepeat < kFiller)
                    for (int i = 0; i < cellRepeat; ++i)
                        row << cell;
            } else if (name == u"table:table-row") {
                if (rowRepeat < kFiller)
                    for (int i = 0; i < rowRepeat; ++i)
                        rows << row;
            }
        }
    }
    // Empty cells that only close a row are no part of it.
    for (QList<SheetCell> &r : rows)
        while (!r.isEmpty() && r.last().type.isEmpty() && r.last().text.isEmpty())
            r.removeLast();
    // Only rows at the end go. An empty row between filled ones stays, so the rows after it keep
    // their index.
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    return rows;
}

} // namespace

QString spreadsheetReader()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool readSheets(const QStringList &files, const QString &locale, QList<SheetRows> &sheets, QString &error)
{
    sheets.clear();
    const QString soffice = spreadsheetReader();
    if (soffice.isEmpty()) {
        error = QStringLiteral("LibreOffice (soffice) is missing (Debian package libreoffice-calc-nogui)");
        return false;
    }
    // A profile of its own: the reader needs a writable one, the locale is
    // set there, and another instance running must not take the job.
    QTemporaryDir home;
    if (!home.isValid() || !QDir().mkpath(home.path() + "/profile/user")) {
        error = QStringLiteral("no room for the reader's profile");
        return false;
    }
    QFile settings(home.path() + "/profile/user/registrymodifications.xcu");
    if (!settings.open(QIODevice::WriteOnly) || settings.write(profileSettings(locale)) < 0) {
        error = QStringLiteral("the reader's profile cannot be written");
        return false;
    }
    // Closing writes out what is still buffered; the settings must be in the file before the
    // reader starts.
    settings.close();
    QProcess reader;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    reader.setProcessEnvironment(env);
    // Error output joins the log, which goes into the messages below.
    reader.setProcessChannelMode(QProcess::MergedChannels);
    // The conversions land in the temporary folder, which is deleted when this function returns,
    // so they are parsed before that.
    const QString out = home.path() + "/out";
    // The fods format is one plain XML file, which firstSheet can parse without unpacking an
    // archive.
    reader.start(soffice, QStringList{"-env:UserInstallation=" + QUrl::fromLocalFile(home.path() + "/profile").toString(),
                                      "--headless", "--norestore", "--convert-to", "fods", "--outdir", out}
                              + files);
    if (!reader.waitForStarted(30000)) {
        error = QStringLiteral("the reader does not start");
        return false;
    }
    // The four minutes cover all the files together, as one process converts them. After a kill
    // the second wait lets the process end before its folder is removed.
    if (!reader.waitForFinished(240000)) {
        reader.kill();
        reader.waitForFinished();
        error = QStringLiteral("the reader did not finish in time");
        return false;
    }
    const QString log = QString::fromLocal8Bit(reader.readAll());
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        error = "the reader failed: " + log;
        return false;
    }
    for (const QString &f : files) {
        // Only the last suffix is replaced: "a.b.xlsx" is looked for as "a.b.fods". All results
        // share one folder, so the files of one call need different base names. Each result is
        // checked for, since a clean exit alone does not show that every file was converted.
        QFile converted(out + u'/' + QFileInfo(f).completeBaseName() + ".fods");
        if (!converted.open(QIODevice::ReadOnly)) {
            error = "no conversion of " + f + ": " + log;
            return false;
        }
        sheets << firstSheet(converted);
    }
    return true;
}

} // namespace nxt
