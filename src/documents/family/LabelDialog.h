#pragma once
// The family's dialogs over a document's hidden labels (the vehicle data,
// the transport data): a fresh dialog owned by the editor, tagged, its
// fields filled from the editor's labels; "Applica e chiudi" writes the
// trimmed texts back only for a known tag, Annulla writes nothing.

#include "common/widgets/Window.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace nx {

// A document editor that opens the dialog: its caller tag and the editor
// through its global reference (nullptr until the start-up creates it).
struct LabelDialogTarget
{
    QString tag;
    std::function<QWidget *()> window;
};

// One field of the dialog and the editor's hidden label it comes from and
// goes back to.
struct LabelDialogField
{
    const char *edit;
    const char *label;
    int capacity;
    const char *caption = "";
    bool upper = false;      // typed text tidied to capitals
    QStringList items = {};  // a combo edit with these items
    const char *clock = nullptr; // the command beside it writing the clock text
};

struct LabelDialogSetup
{
    const char *objectName;
    QString caption;
    const LabelDialogField *fields;
    int count;
    // Two columns with each caption above its field; one column with the
    // caption on the left.
    int columns = 1;
    // The fields' order on screen and for Tab, as indices into `fields`,
    // when it is not the order of `fields` (which Return and Apply follow).
    const int *shownOrder = nullptr;
};

class LabelDialog : public Window
{
    Q_OBJECT
public:
    LabelDialog(QWidget *owner, const LabelDialogSetup &setup, const std::vector<LabelDialogTarget> &targets);

    // The caller's side: the tag and each field from its editor label.
    void fill(QWidget *editor, const QString &tag);

    // No list item marked, the text kept; the focus on the first field.
    void FormShow() override;
    void btnApplicaClick();
    void btnAnnullaClick();

    // "Ore HH:MM del dd/mm/yyyy" from the clock.
    static QString clockText();

    QLabel *lblMemory;
    QLabel *lblIstruzioni;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

protected:
    QWidget *field(int i) const { return m_fields[size_t(i)]; }

private:
    LabelDialogSetup m_setup;
    std::vector<LabelDialogTarget> m_targets;
    std::vector<QWidget *> m_fields;
};

// A fresh dialog of class D over the editor, shown modally and released.
template <typename D>
void openLabelDialog(QWidget *editor, const QString &tag)
{
    showFresh<D>(editor, [editor, &tag](D &d) { d.fill(editor, tag); });
}

} // namespace nx
