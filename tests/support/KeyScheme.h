#pragma once
// The widgets' standard keys (undo, redo, copy...) come from the key scheme of
// the desktop's theme. The offscreen platform the tests run on gives Qt the
// Windows scheme, where Ctrl+Y redoes; an X11 desktop's has only Ctrl+Shift+Z.
// A rule of the program's over such a key holds only if it holds under both:
// a KeyScheme puts the scheme asked for in place for its lifetime.

#include <memory>

class QPlatformTheme;

namespace nxt {

enum class Keys { Offscreen, X11 };

// The schemes a key test runs under, with the name its rows carry.
struct NamedKeys
{
    const char *name;
    Keys keys;
};
inline constexpr NamedKeys kKeySchemes[] = {{"offscreen keys", Keys::Offscreen}, {"X11 keys", Keys::X11}};

// The theme in place answers `keys`'s scheme, and all else as before, until
// this goes out of scope; Keys::Offscreen leaves the platform's theme alone.
class KeyScheme
{
public:
    explicit KeyScheme(Keys keys);
    ~KeyScheme();
    KeyScheme(const KeyScheme &) = delete;
    KeyScheme &operator=(const KeyScheme &) = delete;

private:
    QPlatformTheme *m_before = nullptr;
    std::unique_ptr<QPlatformTheme> m_theme;
};

} // namespace nxt
