#pragma once

#include "gap_material.h"

#include <QString>

// Reading the material: which subject a list item names and what a gap expects for it.
namespace zelmo {

// The subject whose item is exactly this text (case and accents count), or -1 if none is.
int subjectOf(const GapMaterial& material, const QString& item);

// The form that gap `gap` expects for subject `subject`; empty if either is not in the material.
QString expectedFormOf(const GapMaterial& material, int subject, int gap);

} // namespace zelmo
