// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hatter.h"

#include "pictures.h"

namespace zelmo {

Hatter::Hatter()
    : Form(QStringLiteral("hatter"), {.widthTwips = 0,
                                      .heightTwips = 0,
                                      .border = Border::Sizable,
                                      .controlBox = true,
                                      .inTaskBar = true,
                                      .backColor = 0x00E0E0E0,
                                      .maximised = true})
{
    setWindowTitle(QStringLiteral("   Z E L M O  !"));
    setWindowIcon(zelmoIcon());
}

} // namespace zelmo
