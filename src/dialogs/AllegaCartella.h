#pragma once

#include "common/services/Registrations.h"
#include "common/widgets/Window.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
namespace nx { class Picture; }

namespace nx {

// An editor that keeps attachments, found by its caller tag.
struct AttachmentTarget
{
    const char *tag;
    // The editor's long-lived window; nullptr until the start-up creates it.
    QWidget *(*window)();
};

// The editors registered at start-up, in the order their tags are tried;
// a tag registered twice is refused.
using AttachmentTargets = Registrations<&AttachmentTarget::tag>;

// The attachment command of an editor: opens the dialog on the editor's six
// hidden labels and lets it write them back.
void openAttachments(QWidget *editor, const QString &tag);

} // namespace nx

// Up to three files attached to a card: their paths and descriptions, written
// into the hidden labels lblFile01..03 and lblDesc01..03 of the calling editor.
class TfrmAllegaCartella : public nx::Window
{
    Q_OBJECT
public:
    static constexpr int kSlots = 3;
    // What a record keeps of a path.
    static constexpr int kPathCapacity = 250;

    explicit TfrmAllegaCartella(QWidget *owner = nullptr);

    // Slots are numbered 1 to 3, as the components are.
    void txtFileChange(int slot);
    void btnSfogliaClick(int slot);
    void btnApriClick(int slot);
    void imgCancellaClick(int slot);
    void btnApplicaClick();
    void btnAnnullaClick();

    // Writes the six values into the labels of an editor window; false, and
    // nothing written, when the window lacks any of them.
    bool applyTo(QWidget *editor) const;

    QLabel *lblMemory;
    QLineEdit *txtFile01, *txtFile02, *txtFile03;
    QLineEdit *txtDesc01, *txtDesc02, *txtDesc03;
    QPushButton *btnSfoglia01, *btnSfoglia02, *btnSfoglia03;
    QPushButton *btnApri01, *btnApri02, *btnApri03;
    nx::Picture *imgCancella01, *imgCancella02, *imgCancella03;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

    // The editors this dialog writes to; the program's table unless a test
    // puts its own.
    std::vector<nx::AttachmentTarget> targets;
};

extern TfrmAllegaCartella *frmAllegaCartella;
