#include "gap_rules.h"

namespace zelmo {

int subjectOf(const GapMaterial& material, const QString& item)
{
    for (std::size_t i = 0; i < material.subjects.size(); ++i)
        if (material.subjects[i].item == item)
            return int(i);
    return -1;
}

QString expectedFormOf(const GapMaterial& material, int subject, int gap)
{
    if (subject < 0 || std::size_t(subject) >= material.subjects.size())
        return {};
    const QStringList& forms = material.subjects[std::size_t(subject)].forms;
    return gap >= 0 && gap < forms.size() ? forms.at(gap) : QString();
}

} // namespace zelmo
