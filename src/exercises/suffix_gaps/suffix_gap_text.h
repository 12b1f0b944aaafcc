// SPDX-FileCopyrightText: 2026 The Zelmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gap_material.h"

// Exercise 3's text: an evening in a restaurant, twelve verbs to give the ending that agrees
// with their sentence, for one of three compound subjects.
namespace zelmo::gap_text {

const GapMaterial& suffixGapText();

} // namespace zelmo::gap_text
