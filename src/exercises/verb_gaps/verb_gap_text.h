// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_material.h"

// Exercise 2's text: someone who lives in Budapest, nine verbs to put into the form of the
// chosen subject (én, te, Anna, mi, ti, Annáék).
namespace zelmo::gap_text {

const GapMaterial& verbGapText();

} // namespace zelmo::gap_text
