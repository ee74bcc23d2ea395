/*
 * Lets the user attach up to three files, each with a description, to the card open in an editor.
 * openAttachments copies the editor's hidden labels into the edits, stores the caller's tag in
 * lblMemory and runs the dialog modally. The browse, open and clear buttons work on one slot each.
 * Applying looks up the editor window by that tag, checks the three paths, and writes the edits
 * back to the labels through applyTo; cancelling closes the dialog and leaves the labels as they
 * were.
 */
#include "dialogs/AllegaCartella.h"

#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/text/Text.h"
#include "dialogs/Misc.h"
#include "common/widgets/Picture.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

TfrmAllegaCartella *frmAllegaCartella = nullptr;

namespace {

using T = TfrmAllegaCartella;
using EditRef = QLineEdit *T::*;
using ButtonRef = QPushButton *T::*;
using PictureRef = nx::Picture *T::*;

// The components of the three slots, so that one loop serves them all.
constexpr EditRef kFile[] = {&T::txtFile01, &T::txtFile02, &T::txtFile03};
constexpr EditRef kDesc[] = {&T::txtDesc01, &T::txtDesc02, &T::txtDesc03};
constexpr ButtonRef kSfoglia[] = {&T::btnSfoglia01, &T::btnSfoglia02, &T::btnSfoglia03};
constexpr ButtonRef kApri[] = {&T::btnApri01, &T::btnApri02, &T::btnApri03};
constexpr PictureRef kCancella[] = {&T::imgCancella01, &T::imgCancella02, &T::imgCancella03};

// Builds a component name from a slot number counted from 1: "txtFile" and 1 give "txtFile01". The
// zero is fixed, so the two-digit form holds for slots up to 9.
QByteArray named(const char *prefix, int slot) { return prefix + QByteArray("0") + QByteArray::number(slot); }

// The editor's hidden labels of a slot.
QByteArray fileLabel(int slot) { return named("lblFile", slot); }
QByteArray descLabel(int slot) { return named("lblDesc", slot); }

// Clears a slot's path: a red disc with a white cross.
void clearArt(QPainter &p, const QRectF &r, const QString &)
{
    // For a 22 by 22 area the disc is 20 across, and the 30% inset on each side leaves a cross 8
    // across, so its round line ends stay well inside the disc.
    const QRectF disc = r.adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(disc);
    const QRectF cross = disc.adjusted(disc.width() * 0.3, disc.height() * 0.3, -disc.width() * 0.3,
                                       -disc.height() * 0.3);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
}

} // namespace

// The window takes its own copy of the registered targets, so replacing them in one dialog does
// not touch the shared table.
TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : nx::Window(owner)
    , targets(nx::AttachmentTargets::all())
{
    setObjectName(QStringLiteral("frmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    setFixedFrame();
    setPlacement(nx::Placement::Screen);

    // Holds the caller's tag between openAttachments, which sets it, and btnApplicaClick, which
    // uses it to find the editor.
    lblMemory = nx::makeStateLabel(this, "lblMemory");

    auto *text = new QVBoxLayout;
    text->setSpacing(2);
    text->addWidget(nx::makeLabel(
        this, QStringLiteral("Selezionare i file da allegare alla scheda corrente servendosi del pulsante Sfoglia.")));
    text->addWidget(nx::makeLabel(
        this, QStringLiteral("Quindi fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le modifiche.")));
    text->addWidget(nx::makeLabel(this, QStringLiteral("Per aprire un file è sufficiente premere il pulsante Apri.")));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    grid->setColumnMinimumWidth(1, 440);
    for (int i = 0; i < kSlots; ++i) {
        const int slot = i + 1;
        // Each slot takes three grid rows: path, description and a spacer. Slot 2 has i = 1, so
        // its fields are in rows 3 and 4, and row 2 is the gap above them.
        const int row = i * 3;

        QLineEdit *file = this->*kFile[i] = nx::make<QLineEdit>(this, named("txtFile", slot).constData());
        // The path changes through browsing, clearing or setText rather than typing, and each of
        // these raises textChanged, which keeps the open button in step.
        file->setReadOnly(true);
        nx::setBold(file);
        QPalette pal = file->palette();
        pal.setColor(QPalette::Base, QColor(225, 225, 225));
        file->setPalette(pal);

        QLineEdit *desc = this->*kDesc[i] = nx::make<QLineEdit>(this, named("txtDesc", slot).constData());
        nx::acceptCodePageOnly(desc);
        QPushButton *browse = this->*kSfoglia[i] = nx::makeButton(this, named("btnSfoglia", slot).constData(),
                                                                  QStringLiteral("Sfoglia..."));
        QPushButton *open = this->*kApri[i] = nx::makeButton(this, named("btnApri", slot).constData(), QStringLiteral("Apri"));
        // textChanged is not raised when an empty edit is set to empty text, so a slot without a
        // file depends on this starting state.
        open->setEnabled(false);
        nx::Picture *wipe = this->*kCancella[i] =
            new nx::Picture(this, named("imgCancella", slot).constData(), clearArt, QSize(22, 22));
        wipe->setClickable(true);

        if (i > 0)
            grid->setRowMinimumHeight(row - 1, 10);
        grid->addWidget(nx::makeLabel(this, QStringLiteral("Percorso %1° file allegato:").arg(slot)), row, 0);
        grid->addWidget(file, row, 1);
        grid->addWidget(browse, row, 2);
        grid->addWidget(open, row, 3);
        grid->addWidget(wipe, row, 4);
        grid->addWidget(nx::makeLabel(this, QStringLiteral("Descrizione %1° file allegato:").arg(slot)), row + 1, 0);
        grid->addWidget(desc, row + 1, 1);

        // The lambdas capture the slot number by value, because the loop variables are gone by the
        // time a signal arrives. The handlers subtract 1 to get the array index.
        connect(file, &QLineEdit::textChanged, this, [this, slot] { txtFileChange(slot); });
        connect(browse, &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
        connect(open, &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });
        connect(wipe, &nx::Picture::clicked, this, [this, slot] { imgCancellaClick(slot); });
    }

    btnApplica = nx::makeButton(this, "btnApplica", QStringLiteral("Applica e chiudi"));
    btnAnnulla = nx::makeButton(this, "btnAnnulla", QStringLiteral("Annulla"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnApplica);
    buttons->addWidget(btnAnnulla);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(16);
    root->addLayout(text);
    root->addLayout(grid);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    nx::onClick(btnApplica, this, &TfrmAllegaCartella::btnApplicaClick);
    nx::onClick(btnAnnulla, this, &TfrmAllegaCartella::btnAnnullaClick);
    addWayOut(btnAnnulla);
}

void TfrmAllegaCartella::txtFileChange(int slot)
{
    (this->*kApri[slot - 1])->setEnabled(!nx::trim((this->*kFile[slot - 1])->text()).isEmpty());
}

void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    // A chosen path replaces the old one and a failed choice empties the slot; with any other
    // result, the slot keeps the path it had.
    const nx::FileChoice choice = nx::services().files->openFile(
        this, QStringLiteral("Selezionare il file da allegare:"), QStringLiteral("Tutti i file (*)"));
    QLineEdit *file = this->*kFile[slot - 1];
    if (choice.result == nx::FileChoice::Result::Chosen)
        file->setText(QDir::toNativeSeparators(choice.path));
    else if (choice.result == nx::FileChoice::Result::Failed)
        file->clear();
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    const QString path = nx::trim((this->*kFile[slot - 1])->text());
    // The quotes keep a path containing blanks in one piece.
    TMisc::Open(this, u'"' + path + u'"');
}

void TfrmAllegaCartella::imgCancellaClick(int slot)
{
    (this->*kFile[slot - 1])->clear();
}

// Works in two passes: find all six labels first, then write. A window lacking one of them is
// therefore left untouched instead of half updated.
bool TfrmAllegaCartella::applyTo(QWidget *editor) const
{
    // Paths sit at even indexes and descriptions at the odd ones after them, so slot 2 uses
    // entries 2 and 3. A label that is not found stays null and is caught by the next loop.
    QLabel *labels[kSlots * 2] = {};
    for (int i = 0; i < kSlots; ++i) {
        labels[i * 2] = editor->findChild<QLabel *>(QString::fromLatin1(fileLabel(i + 1)));
        labels[i * 2 + 1] = editor->findChild<QLabel *>(QString::fromLatin1(descLabel(i + 1)));
    }
    for (QLabel *l : labels)
        if (!l)
            return false;
    for (int i = 0; i < kSlots; ++i) {
        labels[i * 2]->setText(nx::trim((this->*kFile[i])->text()));
        labels[i * 2 + 1]->setText(nx::trim((this->*kDesc[i])->text()));
    }
    return true;
}

// Every exit before closeWindow leaves the dialog open with its texts intact: no editor for the
// tag, a path that cannot be stored, or an editor lacking a label. All the paths are checked
// before applyTo runs, so a bad third path does not leave the first two written.
void TfrmAllegaCartella::btnApplicaClick()
{
    const QString tag = nx::trim(lblMemory->text());
    const nx::AttachmentTarget *target = nx::findEntry<&nx::AttachmentTarget::tag>(targets, tag);
    // The target holds a function rather than a window pointer, so the editor is looked up at this
    // moment; it may return null before the editor has been created.
    QWidget *editor = target && target->window ? target->window() : nullptr;
    if (!editor)
        return;

    // A path the record cannot keep whole would open nothing later.
    for (int i = 0; i < kSlots; ++i) {
        // The character test comes first because the length is measured on the Windows-1252 form,
        // which has one byte per character. A path of 250 characters passes and one of 251 is
        // refused.
        const QString path = nx::trim((this->*kFile[i])->text());
        QString problem;
        if (!nx::fitsWin1252(path))
            problem = QStringLiteral("Attenzione: il percorso del %1° file allegato contiene caratteri che la scheda "
                                     "non può memorizzare. Rinominare il file o la cartella che lo contiene, "
                                     "usando solo lettere, cifre e segni comuni, e selezionarlo di nuovo.");
        else if (nx::toWin1252(path).size() > kPathCapacity)
            problem = QStringLiteral("Attenzione: il percorso del %1° file allegato supera i 250 caratteri che la "
                                     "scheda può memorizzare. Spostare il file in una cartella con un percorso più "
                                     "breve e selezionarlo di nuovo.");
        if (!problem.isEmpty()) {
            // The first slot with a problem ends the check; the message names it counting from 1,
            // and the focus goes to its browse button so another file can be picked.
            nx::warning(this, problem.arg(i + 1));
            (this->*kSfoglia[i])->setFocus();
            return;
        }
    }

    if (!applyTo(editor))
        return;
    closeWindow();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    closeWindow();
}

namespace nx {

void openAttachments(QWidget *editor, const QString &tag)
{
    // The editor is the Qt parent, but the unique_ptr deletes the dialog on return; a deleted
    // child removes itself from its parent, so it is not freed twice.
    auto dialog = std::make_unique<TfrmAllegaCartella>(editor);
    dialog->lblMemory->setText(tag);
    for (int i = 0; i < TfrmAllegaCartella::kSlots; ++i) {
        const auto labelText = [editor](const QByteArray &name) {
            // A label the editor lacks reads as an empty text, so the dialog still opens; applyTo
            // is where a missing label stops the work.
            const QLabel *l = editor->findChild<QLabel *>(QString::fromLatin1(name));
            return l ? trim(l->text()) : QString();
        };
        // Through setText, so that the slot's Apri follows its path.
        (dialog.get()->*kFile[i])->setText(labelText(fileLabel(i + 1)));
        (dialog.get()->*kDesc[i])->setText(labelText(descLabel(i + 1)));
    }
    dialog->showModal();
}

} // namespace nx
