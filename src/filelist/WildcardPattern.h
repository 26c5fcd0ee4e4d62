#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// A file-name wildcard as the file dialogs and directory searches take it:
// "*" stands for any run of characters, "?" for exactly one, and letters are
// compared without regard to case. A pattern ending in ".*" also matches a name
// without that extension, so "*.*" matches every name.
class WildcardPattern
{
public:
    explicit WildcardPattern(const QString &pattern);

    bool matches(QStringView name) const;

private:
    std::vector<char32_t> m_pattern;
    // The pattern without its trailing ".*", when it has one.
    std::vector<char32_t> m_withoutAnyExtension;
    bool m_hasAnyExtensionTail = false;
};
