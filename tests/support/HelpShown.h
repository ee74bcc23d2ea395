#pragma once
// The help window as the operator meets it.

#include "shell/Guida.h"
#include "support/TestServices.h"

#include <QDialog>
#include <QLabel>
#include <QPair>
#include <QPlainTextEdit>

namespace nxt {

// The title and text of the help window that `open` shows.
template <typename Open>
QPair<QString, QString> helpShown(TestServices &t, Open open)
{
    QPair<QString, QString> shownHelp;
    t.modal.onShow = [&](QDialog *d) {
        if (auto *g = qobject_cast<TfrmGuida *>(d))
            shownHelp = {g->lblTitolo->text(), g->txtGuida->toPlainText()};
        return 0;
    };
    open();
    return shownHelp;
}

} // namespace nxt
