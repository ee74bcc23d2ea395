/*
 * Flattens a document kind into a map from name to text, once from its own fields and once from
 * the windows its editor opens, so that tests can compare them key by key. kindDifferences runs
 * kindTexts on both kinds and lists the keys whose values part. documentWindowTexts sets hooks on
 * the test services, clicks the editor's commands and reads each window from inside the hook while
 * it is up. The key names tie these functions to their callers, so a renamed key must change in
 * both.
 */
#include "support/KindTexts.h"

#include "common/windows/CopyMap.h"

#include "common/windows/ExportWindow.h"
#include "documents/family/DocumentKind.h"
#include "documents/family/DocumentOutputWindow.h"
#include "documents/family/DocumentSearch.h"
#include "shell/Guida.h"
#include "support/PdfText.h"
#include "support/TestServices.h"

#include <QLabel>
#include <QPrinter>
#include <QPushButton>

namespace nxt {

// Numbers and switches become text too, so that one map type holds every value. The entries of the
// lists take a prefix before the component's name, so a hint and a caption of the same component
// stay two keys.
QMap<QString, QString> kindTexts(const nx::DocumentKind &k)
{
    QMap<QString, QString> m;
    const auto flag = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
    m["tag"] = k.tag;
    m["rowPrefix"] = k.rowPrefix;
    m["extension"] = k.extension;
    m["layoutSize"] = QString::number(k.layout.size);
    m["numberingSection"] = k.numberingSection;
    m["numberingCaption"] = k.numberingCaption;
    m["windowCaption"] = k.windowCaption;
    m["yearCaption"] = k.yearCaption;
    m["numberCaption"] = k.numberCaption;
    m["totalCaption"] = k.totalCaption;
    m["statusCaption"] = k.statusCaption;
    m["pendingFlag"] = k.pendingFlag;
    m["numberMissing"] = k.numberMissing;
    m["dateMissing"] = k.dateMissing;
    for (const nx::KindHint &h : k.hints)
        m[QStringLiteral("hint ") + QLatin1String(h.component)] = h.hint;
    for (const nx::KindHint &h : k.captions)
        m[QStringLiteral("caption ") + QLatin1String(h.component)] = h.hint;
    m["printCalculates"] = flag(k.printCalculates);
    // A button becomes one string such as "Print|Prints it|yes|no". Art and click handler are
    // tested only for presence, so two kinds whose buttons run different handlers still give the
    // same string here.
    const auto button = [&flag](const nx::KindButton &b) {
        return QStringList{b.def.caption, b.def.hint, flag(b.def.art != nullptr), flag(bool(b.click))}.join(u'|');
    };
    for (const nx::KindButton &b : k.barCommands)
        m[QStringLiteral("command ") + QLatin1String(b.def.name)] = button(b);
    m["vehicle"] = flag(k.lowerBlock.vehicle);
    for (const nx::KindButton &b : k.lowerBlock.commands)
        m[QStringLiteral("lower ") + QLatin1String(b.def.name)] = button(b);
    m["searchCaption"] = k.searchCaption;
    m["numberFilter"] = k.numberFilter;
    m["linePrefix"] = k.linePrefix;
    m["searchPrintTitle"] = k.searchPrintTitle;
    m["pendingCaption"] = k.pendingCaption;
    m["exportCaption"] = k.exportCaption;
    m["exportFile"] = k.exportFile;
    m["exportSheet"] = k.exportSheet;
    m["exportNumberTitle"] = k.exportNumberTitle;
    m["exportTotalTitle"] = k.exportTotalTitle;
    m["exportStatusTitle"] = k.exportStatusTitle;
    m["exportHelpTitle"] = k.exportHelpTitle;
    m["reportName"] = k.output.reportName;
    m["numberTitle"] = k.output.numberTitle;
    m["totalTitle"] = k.output.totalTitle;
    m["pdfFile"] = k.output.pdfFile;
    // Only the number of pieces is kept: two blocks of equal length give the same value, whatever
    // their pieces are.
    m["lowerBlockPieces"] = QString::number(k.output.lowerBlock.size());
    // The keys are spelt as documentWindowTexts spells them ("print caption", "pdf instruction"),
    // so that what the kind says and what its windows show can be held against each other.
    const auto output = [&m](const QString &what, const nx::OutputTexts &t) {
        m[what + " caption"] = t.caption;
        m[what + " title"] = t.title;
        m[what + " button"] = t.button;
        m[what + " explanation"] = t.explanation.join('|');
        m[what + " instruction"] = t.instruction.join('|');
    };
    output("print", k.output.print);
    output("preview", k.output.preview);
    output("pdf", k.output.pdf);
    return m;
}

QStringList kindDifferences(const nx::DocumentKind &a, const nx::DocumentKind &b)
{
    const QMap<QString, QString> first = kindTexts(a);
    const QMap<QString, QString> second = kindTexts(b);
    QStringList differing;
    // Walking the keys of both maps also finds a hint or button that only one kind has: value()
    // gives an empty string for the side without it. A key in both maps comes up twice in this
    // list, and contains() keeps it from being named twice.
    for (const QString &key : QStringList(first.keys()) + second.keys())
        if (first.value(key) != second.value(key) && !differing.contains(key))
            differing << key;
    differing.sort();
    return differing;
}

namespace {

// An empty label adds nothing, not even a bar: "A", "" and "B" give "A|B".
QString joined(const QList<QLabel *> &labels)
{
    QStringList texts;
    for (const QLabel *l : labels)
        if (!l->text().isEmpty())
            texts << l->text();
    return texts.join(u'|');
}

} // namespace

QMap<QString, QString> documentWindowTexts(QWidget *editor, TestServices &t)
{
    QMap<QString, QString> m;
    const QString printed = t.path(QStringLiteral("elenco.pdf"));
    // Sends what the search window prints to a file, which the hook below reads back with pdfText.
    t.print.onChoose = [&printed](QPrinter &p) { p.setOutputFileName(printed); };
    QString help;
    t.modal.onShow = [&](QDialog *d) {
        if (auto *guide = qobject_cast<TfrmGuida *>(d)) {
            help = guide->lblTitolo->text();
        } else if (auto *search = qobject_cast<nx::DocumentSearchWindow *>(d)) {
            m["search caption"] = search->windowTitle();
            // The filter's label is found by its buddy and not by its wording, since the wording
            // is what differs between kinds.
            for (const QLabel *l : search->panAvvio->findChildren<QLabel *>())
                if (l->buddy() == search->txtNumFatt)
                    m["search number filter"] = l->text();
            // The search runs first, so that the print after it has the found list to work on.
            search->btnCercaClick();
            search->btnStampaClick();
            // The whole text is trimmed before the first line is taken; otherwise blank lines at
            // the top of the page would give an empty title.
            m["search printed title"] = pdfText(printed).trimmed().section(u'\n', 0, 0).trimmed();
        } else if (auto *exportWindow = qobject_cast<nx::ExportWindow *>(d)) {
            m["export caption"] = exportWindow->windowTitle();
            // The help is expected through this same hook, entered again while the click runs: the
            // guide branch fills help, which is read right after.
            exportWindow->cmdGuidaClick();
            m["export help"] = help;
        } else if (auto *output = qobject_cast<nx::DocumentOutputWindow *>(d)) {
            // The three outputs share one window class, and its action picks the key's prefix. An
            // action that is neither Print nor Preview is filed under "pdf ".
            const QString what = output->action() == nx::OutputAction::Print     ? QStringLiteral("print ")
                                 : output->action() == nx::OutputAction::Preview ? QStringLiteral("preview ")
                                                                                 : QStringLiteral("pdf ");
            m[what + "caption"] = output->windowTitle();
            m[what + "title"] = output->lblTitolo->text();
            m[what + "button"] = output->btnStampa->text();
            m[what + "explanation"] = joined(output->lblInfo());
            m[what + "instruction"] = joined(output->lblGuida());
        }
        return 0;
    };
    for (const char *command : {"cmdTrova", "cmdEsporta", "cmdStampa", "cmdAnteprima", "cmdPDF"}) {
        QWidget *c = nx::findComponent(editor, QLatin1String(command));
        if (!c)
            qFatal("%s missing", command);
        // In the same thread this call is direct, so the hook has read one command's window before
        // the next command is clicked.
        QMetaObject::invokeMethod(c, "clicked");
    }
    // Both hooks hold references to locals of this function, so they must be gone before it
    // returns.
    t.modal.onShow = nullptr;
    t.print.onChoose = nullptr;
    return m;
}

// Only the expected keys are looked up; others in seen are ignored. With "pdf title" expected as
// "Invoice" and absent from seen, the entry reads "pdf title: (not seen)".
QStringList textsNotShown(const QMap<QString, QString> &seen, const QMap<QString, QString> &expected)
{
    QStringList missing;
    for (auto it = expected.begin(); it != expected.end(); ++it)
        if (seen.value(it.key()) != it.value())
            missing << it.key() + QStringLiteral(": ") + seen.value(it.key(), QStringLiteral("(not seen)"));
    return missing;
}

} // namespace nxt
