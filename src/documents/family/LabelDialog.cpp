/*
 * Builds a dialog from a table of fields and moves text between its edits and the hidden labels of
 * the editor that opened it. The constructor lays out an edit or a combo per table entry, fill()
 * then copies the editor's labels in and stores the caller's tag in lblMemory, and FormShow()
 * settles the combos. Applying looks that tag up among the targets to find the editor again and
 * writes the trimmed texts to its labels. The index into the setup's field table is what ties a
 * widget in m_fields to its label.
 */
#include "documents/family/LabelDialog.h"

#include "common/widgets/CommandArt.h"
#include "common/widgets/CommandBar.h"
#include "common/windows/CopyMap.h"
#include "common/windows/EditorFields.h"
#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nx {

namespace {

// Gives nullptr when the name is not found or belongs to something other than a QLabel. Callers
// use the result at once, so the label names in a setup must exist in the editors that open the
// dialog.
QLabel *labelOf(QWidget *window, const char *name)
{
    return qobject_cast<QLabel *>(findComponent(window, QLatin1String(name)));
}

} // namespace

// The setup is copied into m_setup, but its names and its field and order arrays are held by
// pointer. They must outlive the dialog, because fill() and btnApplicaClick() read the field table
// long after construction. The setup needs at least one field, since the focus and the Tab chain
// start from the first.
LabelDialog::LabelDialog(QWidget *owner, const LabelDialogSetup &setup, const std::vector<LabelDialogTarget> &targets)
    : Window(owner)
    , m_setup(setup)
    , m_targets(targets)
{
    setObjectName(QLatin1String(setup.objectName));
    setWindowTitle(setup.caption);
    setFixedFrame();
    setPlacement(Placement::Owner);

    lblMemory = makeStateLabel(this, "lblMemory");
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(setup.columns == 1 ? 10 : 2);
    // Sized beforehand because the loop may fill it out of order: with shownOrder {2, 0, 1} the
    // first pass builds field 2 and stores it in m_fields[2].
    m_fields.resize(size_t(setup.count));
    for (int place = 0; place < setup.count; ++place) {
        // place is the position on screen, i the index into the field table. Grid cells follow
        // place; everything that reads or writes data follows i.
        const int i = setup.shownOrder ? setup.shownOrder[place] : place;
        const LabelDialogField &f = setup.fields[i];
        QWidget *w;
        QLineEdit *e;
        if (f.items.isEmpty()) {
            e = make<QLineEdit>(this, f.edit);
            e->setMaxLength(f.capacity);
            acceptCodePageOnly(e);
            w = e;
        } else {
            // The editors' combo: a text typed by hand stays as typed.
            QComboBox *combo = makeComboEdit(this, f.edit, f.capacity, f.items);
            // The combo's inner edit takes the minimum width below, while the frame, the grid and
            // m_fields get the combo itself.
            e = combo->lineEdit();
            w = combo;
        }
        e->setMinimumWidth(setup.columns == 1 ? 360 : 320);
        if (f.upper)
            tidyAsTyped(w, TextRule::Upper);
        new HighlightFrame(w, frameName(QLatin1String(f.edit)));
        m_fields[size_t(i)] = w;
        QLabel *caption = makeLabel(this, QString::fromUtf8(f.caption));
        auto *cell = new QHBoxLayout;
        cell->addWidget(w, 1);
        if (f.clock) {
            Picture *clock = makeCommand(this, nullptr, {f.clock, QString(), QString(), art::btnScegli});
            // i is captured by value, so the command keeps writing to its own field after the loop
            // has moved on.
            connect(clock, &Picture::clicked, this, [this, i] { setFieldText(field(i), clockText()); });
            cell->addWidget(clock);
        }
        if (setup.columns == 1) {
            grid->addWidget(caption, place, 0);
            grid->addLayout(cell, place, 1);
        } else {
            // Two fields share a pair of grid rows, captions in the upper and fields in the lower.
            // Place 3 gives row 2 and column 1, so its caption is in row 2 and its field in row 3.
            const int row = 2 * (place / 2), column = place % 2;
            grid->addWidget(caption, row, column);
            grid->addLayout(cell, row + 1, column);
        }
    }
    lblIstruzioni = makeLabel(this,
                              QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante "
                                             "Salva per salvare le modifiche."),
                              "lblIstruzioni");
    lblIstruzioni->setWordWrap(true);
    btnAnnulla = makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));
    btnApplica = makeButton(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnApplica);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addWidget(lblIstruzioni);
    root->addLayout(grid);
    root->addLayout(buttons);
    // Keeps the dialog at the layout's size hint, so it cannot be resized and follows its
    // contents.
    root->setSizeConstraint(QLayout::SetFixedSize);

    // Return goes round the fields; Tab follows them as they stand, then the
    // buttons.
    for (size_t i = 0; i < m_fields.size(); ++i)
        onReturnFocus(m_fields[i], m_fields[(i + 1) % m_fields.size()]);
    // Turns a screen position into its widget, so that Tab follows what the operator sees while
    // Return above follows the table.
    const auto shown = [&](int place) {
        return m_fields[size_t(setup.shownOrder ? setup.shownOrder[place] : place)];
    };
    // setTabOrder places the second widget right after the first, so the pairs have to be linked
    // from first to last, ending with the buttons.
    for (int place = 0; place + 1 < setup.count; ++place)
        setTabOrder(shown(place), shown(place + 1));
    setTabOrder(shown(setup.count - 1), btnAnnulla);
    setTabOrder(btnAnnulla, btnApplica);
    onClick(btnApplica, this, &LabelDialog::btnApplicaClick);
    onClick(btnAnnulla, this, &LabelDialog::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

// The clock is read once, so the time and the date belong to the same instant even around
// midnight. A result looks like "Ore 09:05 del 03/02/2024".
QString LabelDialog::clockText()
{
    const QDateTime now = services().clock->now();
    return QStringLiteral("Ore ") + now.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ")
           + now.date().toString(QStringLiteral("dd/MM/yyyy"));
}

void LabelDialog::fill(QWidget *editor, const QString &tag)
{
    lblMemory->setText(tag);
    for (int i = 0; i < m_setup.count; ++i)
        setFieldText(field(i), trim(labelOf(editor, m_setup.fields[i].label)->text()));
}

void LabelDialog::FormShow()
{
    for (QWidget *w : m_fields)
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // Selecting index -1 empties the line of an editable combo, so the text filled in from
            // the label is saved first and put back afterwards.
            const QString text = combo->currentText();
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        }
    m_fields.front()->setFocus();
}

// The editor is found through the tag and not through the dialog's owner. With an unknown tag, or
// a getter that returns nullptr, nothing is written and the dialog still closes.
void LabelDialog::btnApplicaClick()
{
    const QString tag = trim(lblMemory->text());
    for (const LabelDialogTarget &t : m_targets) {
        if (t.tag != tag)
            continue;
        if (QWidget *editor = t.window ? t.window() : nullptr)
            for (int i = 0; i < m_setup.count; ++i)
                labelOf(editor, m_setup.fields[i].label)->setText(trim(lineEditOf(field(i))->text()));
        // Only the first target with this tag is tried, even when its window does not exist.
        break;
    }
    closeWindow();
}

void LabelDialog::btnAnnullaClick()
{
    closeWindow();
}

} // namespace nx
