/*
 * Moves one card at a time between a window's widgets and a record archive. The constructor ties
 * each layout field to its widget in field order, so an index means the same field in the bindings
 * and in the Record. The position label is the only memory of which record is shown: with a
 * positive number Save overwrites that record, otherwise it appends. Commands that use the archive
 * open it anew and close it before their message box waits; an IoFailure unwinds it and becomes
 * the configured message.
 */
#include "common/windows/RecordEditor.h"

#include "common/windows/CopyMap.h"
#include "common/widgets/FieldKit.h"
#include "common/storage/RecordArchive.h"
#include "common/text/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

namespace nx {

const QString kArchiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

namespace {
// componentText writes these words and applyFlag recognises them, so changing one would leave
// flags already stored in archives unrecognised.
const QString kFlagYes = QStringLiteral("Sì");
const QString kFlagNo = QStringLiteral("No");

// The window's own component: a picker or dialog open over the window has
// components of the same names, and may be made before the window builds its
// own on first use.
QWidget *ownComponent(QWidget *window, std::string_view name)
{
    QWidget *w = findBuiltComponent(window, QString::fromLatin1(name.data(), qsizetype(name.size())));
    if (!w)
        throw std::logic_error("editor component missing: " + std::string(name));
    return w;
}
} // namespace

void applyFlag(QCheckBox *box, const QString &stored)
{
    const QString v = trim(stored);
    if (v == kFlagYes)
        box->setChecked(true);
    else if (v == kFlagNo)
        box->setChecked(false);
}

// The kind comes from the widget itself and not from a FieldKind, so a widget without a binding
// can be loaded too.
void setComponentValue(QWidget *component, const QString &value)
{
    if (qobject_cast<QLineEdit *>(component) || qobject_cast<QComboBox *>(component))
        loadFieldText(component, value);
    else if (auto *b = qobject_cast<QCheckBox *>(component))
        applyFlag(b, value);
    else if (auto *l = qobject_cast<QLabel *>(component))
        l->setText(value);
    else
        throw std::logic_error("component of no known kind");
}

RecordEditor::RecordEditor(QWidget *window, EditorConfig config)
    : m_window(window)
    , m_config(std::move(config))
{
    // Read from m_config, because the initialiser list has already moved from config.
    const LayoutView &l = m_config.layout;
    for (int i = 0; i < l.count; ++i) {
        QWidget *w = ownComponent(window, l.fields[i].component);
        // The kind is proved once here; componentText, clear and Duplicate rely on it when they
        // use static_cast on the bound widgets.
        const bool ok = [&] {
            switch (l.fields[i].kind) {
            case FieldKind::Edit: return qobject_cast<QLineEdit *>(w) != nullptr;
            case FieldKind::Combo: return qobject_cast<QComboBox *>(w) != nullptr;
            case FieldKind::Flag: return qobject_cast<QCheckBox *>(w) != nullptr;
            case FieldKind::Label: return qobject_cast<QLabel *>(w) != nullptr;
            }
            return false;
        }();
        if (!ok)
            throw std::logic_error("editor component of the wrong kind: " + std::string(l.fields[i].component));
        // Matched by component name; a name in the kept list that no layout field uses has no
        // effect.
        const bool kept = std::find(m_config.kept.begin(), m_config.kept.end(), l.fields[i].component)
                          != m_config.kept.end();
        m_bindings.push_back({l.fields[i].kind, w, kept});
    }
    m_position = qobject_cast<QLabel *>(ownComponent(window, "lblPosizione"));
    if (!m_position)
        throw std::logic_error("lblPosizione is not a label");
}

QWidget *RecordEditor::component(std::string_view name) const
{
    return ownComponent(m_window, name);
}

int RecordEditor::position() const
{
    // Blank, non-numeric, zero and negative texts all give 0, which Save reads as a new card: " 12
    // " gives 12, "-3" gives 0.
    bool ok = false;
    const int n = trim(m_position->text()).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void RecordEditor::focusField(std::string_view name)
{
    // An empty name leaves the focus where it is; a name the window lacks throws std::logic_error.
    if (!name.empty())
        component(name)->setFocus();
}

void RecordEditor::failed(MessageKind kind)
{
    message(m_window, kind, kArchiveFailure);
}

QString RecordEditor::componentText(int i) const
{
    const Binding &b = m_bindings[size_t(i)];
    switch (b.kind) {
    case FieldKind::Edit: return static_cast<QLineEdit *>(b.widget)->text();
    case FieldKind::Combo: return static_cast<QComboBox *>(b.widget)->currentText();
    case FieldKind::Flag: return static_cast<QCheckBox *>(b.widget)->isChecked() ? kFlagYes : kFlagNo;
    case FieldKind::Label: return static_cast<QLabel *>(b.widget)->text();
    }
    return {};
}

void RecordEditor::fill(const Record &record, int n)
{
    // Kept components are loaded as well: being kept spares them only from clear and Duplicate.
    for (int i = 0; i < int(m_bindings.size()); ++i)
        setComponentValue(m_bindings[size_t(i)].widget, record.text(i));
    m_position->setText(QString::number(n));
    // Comes after the loading, so that typing done on the previous card cannot be undone into this
    // one.
    forgetEdits(m_window);
}

// Every bound field is read, labels and kept ones included, so an overwrite stores the whole card
// as shown and merges nothing from the old record.
Record RecordEditor::store() const
{
    Record r(m_config.layout);
    for (int i = 0; i < int(m_bindings.size()); ++i)
        r.setText(i, componentText(i));
    return r;
}

void RecordEditor::clear()
{
    for (const Binding &b : m_bindings) {
        if (b.kept) {
            if (b.kind == FieldKind::Combo) {
                auto *c = static_cast<QComboBox *>(b.widget);
                // The text must be taken before the index is reset, which would lose it. A combo
                // showing its entry "Roma" ends with index -1 and "Roma" as plain text.
                const QString kept = c->currentText();
                c->setCurrentIndex(-1); // this empties the edit too
                c->setEditText(kept);
            }
            continue;
        }
        switch (b.kind) {
        case FieldKind::Edit: static_cast<QLineEdit *>(b.widget)->clear(); break;
        case FieldKind::Combo: static_cast<QComboBox *>(b.widget)->setCurrentIndex(-1);
                               static_cast<QComboBox *>(b.widget)->clearEditText(); break;
        case FieldKind::Flag: static_cast<QCheckBox *>(b.widget)->setChecked(false); break;
        case FieldKind::Label: static_cast<QLabel *>(b.widget)->clear(); break;
        }
    }
    forgetEdits(m_window);
}

void RecordEditor::New()
{
    // Runs before anything is touched, so giving up here leaves both the card and its position as
    // they were.
    if (m_config.beforeNew) {
        try {
            if (!m_config.beforeNew())
                return;
        } catch (const IoFailure &) {
            failed(m_config.failureOfNew);
            return;
        }
    }
    // clearCard replaces clear() entirely, so the kept list counts only if the hook itself calls
    // clear().
    if (m_config.clearCard)
        m_config.clearCard();
    else
        clear();
    // Neither way of clearing can be relied on to empty the position; if it stayed, the next Save
    // would overwrite the record shown before.
    m_position->clear();
    focusField(m_config.firstField);
    if (m_config.afterNew) {
        try {
            m_config.afterNew();
        } catch (const IoFailure &) {
            // The card is already cleared and has no position, so after this failure it remains a
            // new card.
            forgetEdits(m_window);
            failed(m_config.failureOfNew);
            return;
        }
    }
    // Placed after the hook so that values it wrote are covered, and also needed when clearCard
    // ran in place of clear().
    forgetEdits(m_window);
}

// Reads and closes before filling, so a failure in either leaves the old card and its number on
// screen together.
void RecordEditor::show(RecordArchive &archive, int n)
{
    const Record r = archive.read(n);
    archive.close();
    fill(r, n);
}

void RecordEditor::First()
{
    try {
        RecordArchive a(m_config.archivePath(), m_config.layout);
        if (a.count() == 0) {
            a.close();
            information(m_window, kEmptyArchive);
            return;
        }
        show(a, 1);
    } catch (const IoFailure &) {
        failed(m_config.failureOfFirst);
    }
}

void RecordEditor::Last()
{
    try {
        RecordArchive a(m_config.archivePath(), m_config.layout);
        // Records are numbered from 1, so the count is also the number of the last one.
        const int count = a.count();
        if (count == 0) {
            a.close();
            information(m_window, kEmptyArchive);
            return;
        }
        show(a, count);
    } catch (const IoFailure &) {
        failed(m_config.failureOfMoves);
    }
}

void RecordEditor::Next()
{
    try {
        RecordArchive a(m_config.archivePath(), m_config.layout);
        const int count = a.count();
        if (count == 0) {
            // With no records left the shown number refers to nothing. Emptying it turns the card
            // into a new one, which Save would append; the fields keep their text.
            m_position->clear();
            a.close();
            information(m_window, kEmptyArchive);
            return;
        }
        const int p = position();
        // With 5 records, card 4 moves to 5, card 5 stays without a message, and a new card
        // (position 0) moves to 1. The count is taken afresh on each call, so records appended
        // meanwhile are reached.
        if (p >= count) {
            a.close();
            return;
        }
        show(a, p + 1);
    } catch (const IoFailure &) {
        failed(m_config.failureOfMoves);
    }
}

void RecordEditor::Previous()
{
    try {
        RecordArchive a(m_config.archivePath(), m_config.layout);
        // On the first card nothing happens, and the records are not even counted.
        if (trim(m_position->text()) == QLatin1String("1")) {
            a.close();
            return;
        }
        const int count = a.count();
        if (count == 0) {
            a.close();
            information(m_window, kEmptyArchive);
            return;
        }
        // A new card goes to record 1, card 4 to record 3.
        const int p = position();
        // A shown record that the archive no longer holds reads as a failure.
        show(a, p == 0 ? 1 : p - 1);
    } catch (const IoFailure &) {
        failed(m_config.failureOfMoves);
    }
}

void RecordEditor::Save()
{
    // A field still being typed in is stored as leaving it would show it.
    applyLeaveRule(m_window);
    // All checks come before the archive is opened, so a refused card never reaches the file.
    if (m_config.checksBeforeRequired && !m_config.checksBeforeRequired())
        return;
    for (const RequiredField &f : m_config.required) {
        QWidget *w = component(f.component);
        QString text;
        // A component that is neither an edit nor a combo leaves the text empty, and so fails the
        // default minimum length of 1.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            text = e->text();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            text = c->currentText();
        // The accepts test gets the text untrimmed, while the length is taken after trimming: two
        // spaces count as 0 and fail a minimum of 1.
        if (f.accepts ? !f.accepts(text) : trim(text).size() < f.minLength) {
            warning(m_window, f.warning);
            w->setFocus();
            return;
        }
    }
    if (m_config.saveChecks && !m_config.saveChecks())
        return;
    try {
        RecordArchive a(m_config.archivePath(), m_config.layout);
        const Record r = store();
        const int p = position();
        if (p > 0) {
            a.overwrite(p, r);
            a.close();
            information(m_window, m_config.savedText);
        } else {
            const int n = a.append(r);
            // Set as soon as the record is appended, so that a later Save overwrites record n and
            // does not append it twice, even if the close fails.
            m_position->setText(QString::number(n));
            a.close();
            information(m_window, m_config.insertedText);
        }
    } catch (const IoFailure &) {
        failed(m_config.failureOfSave);
    }
}

void RecordEditor::Duplicate()
{
    if (trim(m_position->text()).isEmpty()) {
        warning(m_window, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                         "che questa è stata inserita in archivio."));
        return;
    }
    // Edits, combos and flags keep their contents, which are the copy; only labels not marked as
    // kept are emptied.
    for (const Binding &b : m_bindings)
        if (b.kind == FieldKind::Label && !b.kept)
            static_cast<QLabel *>(b.widget)->clear();
    // From here the card is a new one and Save will append it, even if the opening below fails.
    m_position->clear();
    try {
        // No record is read or written: the opening only finds out whether the archive can be
        // reached before duplicateClears empties anything.
        RecordArchive a(m_config.archivePath(), m_config.layout);
        if (m_config.duplicateClears)
            m_config.duplicateClears();
        focusField(m_config.firstField);
        a.close();
    } catch (const IoFailure &) {
        forgetEdits(m_window);
        failed(m_config.failureOfDuplicate);
        return;
    }
    // The copy is a card of its own: what was typed on the one it came from
    // is no longer undone here.
    forgetEdits(m_window);
    information(m_window, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                         "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
}

} // namespace nx
