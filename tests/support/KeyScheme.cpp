/*
 * Makes Qt resolve its standard shortcuts in the X11 scheme for as long as a KeyScheme object
 * lives. The constructor puts a wrapper in place of the application's global theme; the wrapper
 * answers the key scheme itself and forwards its other overrides to the theme it replaced. The
 * destructor puts that theme back, so nested objects must end in reverse order of creation.
 */
#include "support/KeyScheme.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QtGlobal>
#include <qpa/qplatformtheme.h>

// Nothing public sets the theme Qt reads its key bindings from.
#include <QtGui/private/qguiapplication_p.h>

namespace nxt {

namespace {

// The platform's theme but for the key scheme. Its key bindings are Qt's own
// table, read in that scheme.
class SchemeTheme final : public QPlatformTheme
{
public:
    SchemeTheme(QPlatformTheme *platform, KeyboardSchemes scheme)
        : m_platform(platform)
        , m_scheme(scheme)
    {
    }

    // The inherited keyBindings is deliberately not forwarded: Qt's own version asks the installed
    // theme for this hint and picks its shortcuts by the answer.
    QVariant themeHint(ThemeHint hint) const override
    {
        return hint == KeyboardScheme ? QVariant(int(m_scheme)) : m_platform->themeHint(hint);
    }

    // Without these forwards the base class would answer with its own defaults, and more than the
    // shortcuts would change under test.
    QPlatformMenuItem *createPlatformMenuItem() const override { return m_platform->createPlatformMenuItem(); }
    QPlatformMenu *createPlatformMenu() const override { return m_platform->createPlatformMenu(); }
    QPlatformMenuBar *createPlatformMenuBar() const override { return m_platform->createPlatformMenuBar(); }
    void showPlatformMenuBar() override { m_platform->showPlatformMenuBar(); }
    bool usePlatformNativeDialog(DialogType type) const override { return m_platform->usePlatformNativeDialog(type); }
    QPlatformDialogHelper *createPlatformDialogHelper(DialogType type) const override
    {
        return m_platform->createPlatformDialogHelper(type);
    }
#ifndef QT_NO_SYSTEMTRAYICON
    QPlatformSystemTrayIcon *createPlatformSystemTrayIcon() const override
    {
        return m_platform->createPlatformSystemTrayIcon();
    }
#endif
    Appearance appearance() const override { return m_platform->appearance(); }
    const QPalette *palette(Palette type) const override { return m_platform->palette(type); }
    const QFont *font(Font type) const override { return m_platform->font(type); }
    QPixmap standardPixmap(StandardPixmap sp, const QSizeF &size) const override
    {
        return m_platform->standardPixmap(sp, size);
    }
    QIcon fileIcon(const QFileInfo &fileInfo, IconOptions options) const override
    {
        return m_platform->fileIcon(fileInfo, options);
    }
    QIconEngine *createIconEngine(const QString &iconName) const override
    {
        return m_platform->createIconEngine(iconName);
    }
    QString standardButtonText(int button) const override { return m_platform->standardButtonText(button); }
#if QT_CONFIG(shortcut)
    // Qt declares this virtual only when shortcuts are built in, so the override needs the same
    // condition to compile.
    QKeySequence standardButtonShortcut(int button) const override
    {
        return m_platform->standardButtonShortcut(button);
    }
#endif

private:
    // Borrowed, not owned: the platform's theme must outlive this wrapper.
    QPlatformTheme *m_platform;
    KeyboardSchemes m_scheme;
};

} // namespace

KeyScheme::KeyScheme(Keys keys)
{
    // Leaves m_theme empty, which tells the destructor there is nothing to put back.
    if (keys == Keys::Offscreen)
        return;
    m_before = QGuiApplicationPrivate::platform_theme;
    if (!m_before)
        qFatal("nxt::KeyScheme: no platform theme (no GUI application yet)");
    m_theme = std::make_unique<SchemeTheme>(m_before, QPlatformTheme::X11KeyboardScheme);
    // Qt gets a bare pointer here; m_theme keeps the ownership.
    QGuiApplicationPrivate::platform_theme = m_theme.get();
}

KeyScheme::~KeyScheme()
{
    // Runs before the members are destroyed, so Qt never points at a freed wrapper.
    if (m_theme)
        QGuiApplicationPrivate::platform_theme = m_before;
}

} // namespace nxt
