#pragma once
// What every archive editor window shares, card or document: the record
// commands run by its RecordEditor, the information bar, the tax-code check
// beside a field, and the close that shows the main menu again.

#include "common/windows/RecordEditor.h"
#include "common/widgets/Window.h"

#include <memory>

class QLayout;
class QScrollArea;

namespace nx {

class InfoBar;

class EditorWindow : public Window
{
    Q_OBJECT
public:
    explicit EditorWindow(QWidget *owner = nullptr);
    ~EditorWindow() override;

    RecordEditor &editor()
    {
        ensureComponents();
        return *m_editor;
    }
    const RecordEditor &editor() const
    {
        ensureComponents();
        return *m_editor;
    }

    // Leaving the area shows the main menu again.
    void FormClose() override;

    // Made in the constructor, or with the components.
    Late<InfoBar> panInfo{this};

    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();

    // The check beside a tax code: all digits is a company's VAT number,
    // anything else (empty too) a person's tax code.
    void checkTaxCode(const char *component);

protected:
    // Opened, the window shows its card with nothing to undo.
    void showEvent(QShowEvent *event) override;
    // Once every component exists.
    void makeEditor(EditorConfig config);
    // The command bar on top, the form in a scroll area that follows the
    // focus, and panInfo at the foot, on `page` (the window itself when
    // none): the bar and the information bar stay in view on any screen.
    QScrollArea *placeForm(QLayout *bar, QWidget *form, QWidget *page = nullptr);
    // The trimmed text of an edit or combo edit of the window.
    QString text(const char *component) const;

private:
    std::unique_ptr<RecordEditor> m_editor;
};

} // namespace nx
