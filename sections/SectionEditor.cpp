// The table of section editors: one maker per section, in CVSections::Id order.
#include "sections/SectionEditor.h"

#include "sections/CEduCtrls.h"
#include "sections/CEmpCtrls.h"
#include "sections/CIntCtrls.h"
#include "sections/CObjCtrls.h"
#include "sections/CPersonalCtrls.h"
#include "sections/CRefCtrls.h"
#include "sections/CRfenceCtrls.h"
#include "sections/CSkillCtrls.h"

SectionEditor::~SectionEditor() = default;

namespace {
using Maker = std::unique_ptr<SectionEditor> (*)();

template <class TEditor> std::unique_ptr<SectionEditor> Make() {
    return std::make_unique<TEditor>();
}

const Maker kMakers[CVSections::kCount] = {
    Make<CPersonalCtrls>, // Personal
    Make<CObjCtrls>,      // Objective
    Make<CEduCtrls>,      // Education
    Make<CEmpCtrls>,      // Employment
    Make<CSkillCtrls>,    // Skills
    Make<CIntCtrls>,      // Interests
    Make<CRefCtrls>,      // Referees
    Make<CRfenceCtrls>,   // References
};
} // namespace

std::unique_ptr<SectionEditor> NewSectionEditor(CVSections::Id id) {
    return kMakers[int(id)]();
}
