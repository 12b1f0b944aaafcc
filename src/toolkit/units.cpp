// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <algorithm>

namespace zelmo {

QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

QColor vbColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor colorFromHex(const QString& stored)
{
    bool ok = false;
    const uint bgr = QStringView(stored).mid(2).toUInt(&ok, 16);
    if (!stored.startsWith(QLatin1String("&H")) || !ok)
        return {};
    return vbColor(bgr);
}

namespace {

// The installed face a historic name is drawn in, as Qt would choose it: the face itself when it
// is installed, else the first installed substitute. Found once for each name: a font that names
// a face that is not installed makes Qt look for fallbacks for it (a fontconfig sort of every
// face) each time it loads another size or style of it.
QHash<QString, QString>& installedFaces()
{
    static QHash<QString, QString> faces;
    return faces;
}

QString installedFace(const QString& family)
{
    QHash<QString, QString>& faces = installedFaces();
    if (const auto found = faces.constFind(family); found != faces.cend())
        return *found;
    // The list of installed faces, not QFontDatabase::hasFamily: that asks fontconfig to match
    // the name each time.
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&installed](const QString& name) {
        return installed.contains(name, Qt::CaseInsensitive);
    };
    QString face = family;
    if (!isInstalled(family)) {
        const QStringList substitutes = QFont::substitutes(family);
        const auto substitute = std::find_if(substitutes.cbegin(), substitutes.cend(), isInstalled);
        if (substitute != substitutes.cend())
            face = *substitute;
    }
    faces.insert(family, face);
    return face;
}

} // namespace

QFont historicFont(const QString& family, qreal points, bool bold, bool italic)
{
    QFont font(installedFace(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void installFontSubstitutes()
{
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Serif"), serif);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), serif);
    installedFaces().clear();
}

void ensureProportionalInterfaceFont()
{
    // The desktop's interface font draws the menu bars and the message boxes. Where fontconfig
    // resolves it to a monospace face, as it does for "sans-serif" when the Liberation faces are
    // the only ones installed, the interface takes Liberation Sans at the same size instead;
    // any proportional face the desktop gives is kept, with the size the user chose. Asked once,
    // when the first menu bar or box is built: the splash needs neither, and so its first paint
    // waits for no face of the desktop.
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    QFont interfaceFont = QApplication::font();
    if (QFontInfo(interfaceFont).fixedPitch()) {
        interfaceFont.setFamilies({QStringLiteral("Liberation Sans")});
        QApplication::setFont(interfaceFont);
    }
}

} // namespace zelmo
