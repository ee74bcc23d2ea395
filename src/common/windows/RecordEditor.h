#pragma once
// The archive commands that every card editor shares: New, Save, First,
// Previous, Next, Last and Duplicate, with Fill and Store between the window's
// components and the record. Each editor configures one of these; the
// components are found by the names in its record layout.

#include "common/storage/Record.h"
#include "common/services/Services.h"

#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace nx {

class RecordArchive;

struct RequiredField
{
    std::string_view component;
    QString warning;
    // Fails when the trimmed text is shorter (1: when it is empty).
    int minLength = 1;
    // A test of the field's text in place of the length (a date that must
    // exist); the warning and the focus are the same.
    std::function<bool(const QString &text)> accepts = {};
};

// The start of Save's warning for a missing field; the field's words follow.
inline const QString kMissingField = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

struct EditorConfig
{
    LayoutView layout;
    // Full path of the archive the commands open.
    std::function<QString()> archivePath;
    // Checks Save runs before the required fields (the booking's dates and
    // times): false stops it; the check has already told the operator why.
    std::function<bool()> checksBeforeRequired;
    // Tested in order by Save; the first empty one stops it.
    std::vector<RequiredField> required;
    // Further checks of Save (dates and the like): false stops it; the check
    // has already told the operator why.
    std::function<bool()> saveChecks;
    // The message box of an archive failure, command by command.
    MessageKind failureOfNew = MessageKind::Error;
    MessageKind failureOfSave = MessageKind::Error;
    MessageKind failureOfFirst = MessageKind::Error;
    MessageKind failureOfMoves = MessageKind::Error; // Previous, Next, Last
    MessageKind failureOfDuplicate = MessageKind::Error;
    QString insertedText = QStringLiteral("La scheda corrente è stata inserita in archivio.");
    QString savedText = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    // What New does before it clears the card (a numbered editor reads its
    // settings and counts the archive): false, or an archive failure,
    // abandons New with the card as it was; false means the hook has told
    // the operator why.
    std::function<bool()> beforeNew;
    // The field New, Duplicate and a failed required check put the focus on.
    std::string_view firstField;
    // How New clears the card when not every component is emptied (the
    // booking keeps its year labels and sets its times to "00").
    std::function<void()> clearCard;
    // Components New and Duplicate leave as they are (labels that carry the
    // card's year, settings shown on the card, a document's issuer); a kept
    // combo keeps its text but no longer marks a list entry.
    std::vector<std::string_view> kept;
    // What Duplicate empties besides the labels not kept, once the archive
    // is open; the position is already empty.
    std::function<void()> duplicateClears;
    // What New does besides clearing the card (numbered editors propose a
    // number); runs with the card already cleared.
    std::function<void()> afterNew;
};

extern const QString kArchiveFailure;
extern const QString kEmptyArchive;

class RecordEditor
{
public:
    // Throws std::logic_error when a component of the layout is missing.
    RecordEditor(QWidget *window, EditorConfig config);

    void New();
    void Save();
    void First();
    void Previous();
    void Next();
    void Last();
    void Duplicate();

    // The shown record into the components, and lblPosizione := n.
    void fill(const Record &record, int n);
    // The components into a fresh record.
    Record store() const;

    // Every component emptied but the kept ones (EditorConfig::kept).
    void clear();

    // The number in lblPosizione, 0 for a new card.
    int position() const;
    QLabel *positionLabel() const { return m_position; }
    const EditorConfig &config() const { return m_config; }
    QWidget *component(std::string_view name) const;

private:
    struct Binding
    {
        FieldKind kind;
        QWidget *widget;
        bool kept; // left as it is by New and Duplicate
    };
    void show(RecordArchive &archive, int n);
    void failed(MessageKind kind);
    void focusField(std::string_view component);
    QString componentText(int field) const;

    QWidget *m_window;
    EditorConfig m_config;
    std::vector<Binding> m_bindings;
    QLabel *m_position;
};

// Loading one component with a stored value, as showing a record and a
// pick do: edits, combos and labels by text (a combo marks the entry of its
// list equal to the value, or none: loadFieldText), check boxes by "Sì" /
// "No" (anything else leaves them unchanged).
void setComponentValue(QWidget *component, const QString &value);
void applyFlag(QCheckBox *box, const QString &stored);

} // namespace nx
