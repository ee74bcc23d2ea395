/*
 * Builds a throwaway list window on the stack, lays it out and renders it into an image, so the
 * painting code runs with nothing on screen. Like other widget code it needs the application
 * object and the GUI thread; the child widgets are freed with the window on return.
 */
#include "common/widgets/FirstPaint.h"

#include "common/widgets/CommandBar.h"
#include "common/widgets/TextGrid.h"

#include <QBoxLayout>
#include <QImage>

namespace nx {

void warmUpListPaint()
{
    // Never shown: render() paints it into the image.
    QWidget window;
    auto *info = new InfoBar(&window, QString());
    auto *bar = new QHBoxLayout;
    for (const char *name : {"cmdEsporta", "cmdGuida", "cmdEsci"})
        bar->addWidget(makeCommand(&window, info, editorCommand(name)));
    // More rows and columns than fit, so both scrollbars are painted too.
    auto *grid = new TextGrid(&window, "grdRecords",
                              {QStringLiteral("Codice"), QStringLiteral("Cliente"), QStringLiteral("Ritiro"),
                               QStringLiteral("Riconsegna"), QStringLiteral("Veicolo"), QStringLiteral("Importo")},
                              40);
    grid->setAlternatingRowColors(true);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < grid->texts().columns(); ++c)
            grid->texts().setText(r, c, QStringLiteral("Aa 0123,45"));
    auto *root = new QVBoxLayout(&window);
    root->addLayout(bar);
    root->addWidget(grid, 1);
    root->addWidget(info);
    // The image takes its size from the window, so the resize comes first.
    window.resize(360, 300);
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
}

} // namespace nx
