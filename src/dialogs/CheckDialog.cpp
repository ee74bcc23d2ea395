#include "dialogs/CheckDialog.h"

#include "common/widgets/FieldKit.h"
#include "common/services/Services.h"
#include "common/text/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace nx {

namespace {

// The typing limit of the edit. QLineEdit's own maximum would also cut a text
// put in by the caller, and a cut code could pass a check the whole one fails.
// A validator leaves such a text whole (setText is not validated); the
// operator can shorten it, and once within the limit it cannot grow past it.
class TypingLimit : public QValidator
{
public:
    TypingLimit(QLineEdit *edit, int limit)
        : QValidator(edit)
        , m_limit(limit)
    {
    }

    State validate(QString &input, int &) const override
    {
        return input.size() > m_limit ? Invalid : Acceptable;
    }

private:
    int m_limit;
};

} // namespace

CheckDialog::CheckDialog(QWidget *owner, const Setup &setup)
    : Window(owner)
{
    setObjectName(QLatin1String(setup.windowName));
    setWindowTitle(setup.caption);
    setFixedFrame();
    setPlacement(Placement::Screen);

    m_edit = make<QLineEdit>(this, setup.editName);
    setBold(m_edit, 20);
    m_edit->setValidator(new TypingLimit(m_edit, setup.maxLength));
    // Room for the longest text the edit takes.
    const QChar widest = setup.digitsOnly ? QChar(u'0') : QChar(u'X');
    m_edit->setMinimumWidth(m_edit->fontMetrics().horizontalAdvance(QString(setup.maxLength, widest)) + 24);

    btnControlla = makeButton(this, "btnControlla", QStringLiteral("Controlla"));
    btnChiudi = makeButton(this, "btnChiudi", QStringLiteral("Chiudi"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnControlla);
    buttons->addWidget(btnChiudi);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 20, 24, 18);
    root->setSpacing(14);
    root->addWidget(makeLabel(this, setup.prompt));
    root->addWidget(m_edit);
    root->addLayout(buttons);
    root->setSizeConstraint(QLayout::SetFixedSize);

    onClick(btnControlla, this, &CheckDialog::btnControllaClick);
    onClick(btnChiudi, this, &CheckDialog::btnChiudiClick);
    addWayOut(btnChiudi);

    onReturnFocus(m_edit, btnControlla);
    FieldEvents *events = FieldEvents::of(m_edit);
    if (setup.digitsOnly)
        makeDigitEdit(m_edit);
    if (setup.tidyAsTyped)
        connect(events, &FieldEvents::keyUp, this, [this](KeyPress &) { tidy(); });
}

void CheckDialog::tidy()
{
    tidyEdit(m_edit, TextRule::TrimUpper);
}

void CheckDialog::FormShow()
{
    m_edit->setFocus();
}

void CheckDialog::btnChiudiClick()
{
    closeWindow();
}

void CheckDialog::refuse(const QString &text)
{
    warning(this, text);
    m_edit->setFocus();
}

void CheckDialog::conclude(bool good, const QString &text)
{
    if (good)
        information(this, text);
    else
        warning(this, text);
    closeWindow();
}

} // namespace nx
