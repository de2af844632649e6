// The table of the CV's sections.
#include "document/CVSections.h"

#include <QCoreApplication>

namespace CVSections {

namespace {

constexpr int kLine = 325; // a one-line box
constexpr int kTall = 725; // a box of a few lines

const char* const kOrdinals[kMaxSets] = {
    QT_TRANSLATE_NOOP("CVSections", "first"), QT_TRANSLATE_NOOP("CVSections", "second"),
    QT_TRANSLATE_NOOP("CVSections", "third"), QT_TRANSLATE_NOOP("CVSections", "fourth"),
    QT_TRANSLATE_NOOP("CVSections", "fifth"), QT_TRANSLATE_NOOP("CVSections", "sixth")};

// The texts of the sections' editors, in the user's language.
struct CVSectionsTexts {
    Q_DECLARE_TR_FUNCTIONS(CVSections)
};

Section PersonalRow() {
    Section s;
    s.id = Personal;
    s.kind = Kind::Fields;
    s.sStem = QStringLiteral("Personal");
    s.sModule = "CPersonalCtrls";
    s.sEndProc = "Class_Terminate";
    s.nTab = 0;
    s.sContainer = QStringLiteral("cv");
    s.sEntry = QStringLiteral("personal");
    s.fields = {{QStringLiteral("name"), CVSectionsTexts::tr("Name:"), kLine},
                {QStringLiteral("dob"), CVSectionsTexts::tr("Date of Birth:"), kLine},
                {QStringLiteral("address1"), CVSectionsTexts::tr("Address Line 1:"), kLine},
                {QStringLiteral("address2"), CVSectionsTexts::tr("Address Line 2:"), kLine},
                {QStringLiteral("address3"), CVSectionsTexts::tr("Address Line 3:"), kLine},
                {QStringLiteral("address4"), CVSectionsTexts::tr("Address Line 4:"), kLine},
                {QStringLiteral("homephone"), CVSectionsTexts::tr("Home Phone No:"), kLine},
                {QStringLiteral("workphone"), CVSectionsTexts::tr("Work Phone No:"), kLine},
                {QStringLiteral("mobile"), CVSectionsTexts::tr("Mobile:"), kLine},
                {QStringLiteral("email"), CVSectionsTexts::tr("Email Address:"), kLine}};
    // The file keeps the e-mail address before the mobile number.
    s.created = {QStringLiteral("name"),      QStringLiteral("dob"),
                 QStringLiteral("address1"),  QStringLiteral("address2"),
                 QStringLiteral("address3"),  QStringLiteral("address4"),
                 QStringLiteral("homephone"), QStringLiteral("workphone"),
                 QStringLiteral("email"),     QStringLiteral("mobile")};
    s.nLabelWidth = 2500;
    s.nBoxWidth = -1;
    s.nSecondPanelFrom = 6;
    s.tabCaptions = {CVSectionsTexts::tr("Name, DOB, Address"),
                     CVSectionsTexts::tr("Contact Details")};
    s.panels = {Panel{4700, 10000, 0}, Panel{3200, 10000, 6}};
    return s;
}

// A field of cv holding one text: the objective and the reference message.
Section CvFieldRow(Id id, const QString& sStem, const char* sModule, int nTab) {
    Section s;
    s.id = id;
    s.kind = Kind::CvField;
    s.sStem = sStem;
    s.sModule = sModule;
    s.sEndProc = "Class_Terminate";
    s.nTab = nTab;
    s.sEntry = QStringLiteral("cv");
    s.nBoxWidth = 5900;
    return s;
}

Section ObjectiveRow() {
    Section s = CvFieldRow(Objective, QStringLiteral("Obj"), "CObjCtrls", 2);
    s.fields = {
        {QStringLiteral("objective"), CVSectionsTexts::tr("Career Objective:"), kTall, kSpelled}};
    s.created = {QStringLiteral("objective")};
    s.nLabelWidth = 2500;
    s.bEnterDiscarded = true;
    s.tabCaptions = {CVSectionsTexts::tr("Objective")};
    s.panels = {Panel{1300, 100, 0}};
    return s;
}

Section ReferencesRow() {
    Section s = CvFieldRow(References, QStringLiteral("Rfence"), "CRfenceCtrls", 8);
    s.fields = {{QStringLiteral("references"),
                 CVSectionsTexts::tr("Reference message - eg. Written references are available "
                                     "on request."),
                 kLine, kSpelled}};
    s.created = {QStringLiteral("references")};
    s.nLabelWidth = 5500;
    s.tabCaptions = {CVSectionsTexts::tr("References")};
    s.panels = {Panel{1300, 100, 0}};
    return s;
}

// A list section: up to kMaxSets entries in a container, shown one at a time.
Section ListRow(Id id, Kind kind, const QString& sStem, const char* sModule, int nTab) {
    Section s;
    s.id = id;
    s.kind = kind;
    s.sStem = sStem;
    s.sModule = sModule;
    s.sEndProc = "Class_Terminate";
    s.nTab = nTab;
    s.nLabelWidth = 2500;
    s.nBoxWidth = 5900;
    return s;
}

Section EducationRow() {
    Section s = ListRow(Education, Kind::List, QStringLiteral("Edu"), "CEduCtrls", 3);
    s.sContainer = QStringLiteral("edusets");
    s.sEntry = QStringLiteral("education");
    s.sCounted = QStringLiteral("education");
    s.fields = {
        {QStringLiteral("qualification"), CVSectionsTexts::tr("Qualification gained:"), kLine,
         kSpelled},
        {QStringLiteral("institution"),
         CVSectionsTexts::tr("University or Educational Institution:"), kLine},
        {QStringLiteral("dates"), CVSectionsTexts::tr("Dates Attended - eg. 1996 -1999:"), kLine},
        {QStringLiteral("comments"), CVSectionsTexts::tr("Comments:"), kTall, kSpelled}};
    s.created = {QStringLiteral("institution"), QStringLiteral("dates"),
                 QStringLiteral("qualification"), QStringLiteral("comments")};
    s.bEnterDiscarded = true;
    s.sItem = CVSectionsTexts::tr("'Education' set");
    s.sAdd98Tip = CVSectionsTexts::tr("Add an 'Education' set");
    s.nFullStopOption = 2;
    s.tabCaptions = {CVSectionsTexts::tr("Education")};
    s.panels = {Panel{3600, 100, 0}};
    return s;
}

Section EmploymentRow() {
    Section s = ListRow(Employment, Kind::List, QStringLiteral("Emp"), "CEmpCtrls", 4);
    s.sEndProc = "Terminate";
    s.sContainer = QStringLiteral("empsets");
    s.sEntry = QStringLiteral("employment");
    // Counting employer fields rather than entries is intended: one employer per entry.
    s.sCounted = QStringLiteral("employer");
    s.fields = {
        {QStringLiteral("position"), CVSectionsTexts::tr("Position:"), kLine, kSpelled},
        {QStringLiteral("employer"), CVSectionsTexts::tr("Employer's Name:"), kLine},
        {QStringLiteral("dates"), CVSectionsTexts::tr("Dates Employed: - eg. 1996 - 1999"), kLine},
        {QStringLiteral("duties"), CVSectionsTexts::tr("Duties && Responsibilities:"), 1075,
         kSpelled},
        {QStringLiteral("comments"), CVSectionsTexts::tr("Comments:"), kTall, kSpelled}};
    s.created = {QStringLiteral("employer"), QStringLiteral("dates"), QStringLiteral("position"),
                 QStringLiteral("duties"), QStringLiteral("comments")};
    s.bEnterDiscarded = true;
    s.sItem = CVSectionsTexts::tr("'Employment' set");
    s.tabCaptions = {CVSectionsTexts::tr("Employment")};
    s.panels = {Panel{5000, 100, 0}};
    return s;
}

// Childless entries: the box's tag names the entry element, which holds the text itself.
Section ChildlessRow(Id id, const QString& sStem, const char* sModule, int nTab,
                     const QString& sEntry) {
    Section s = ListRow(id, Kind::Childless, sStem, sModule, nTab);
    s.sEntry = sEntry;
    s.sCounted = sEntry;
    s.panels = {Panel{975, 100, 0}};
    return s;
}

Section SkillsRow() {
    Section s =
        ChildlessRow(Skills, QStringLiteral("Skill"), "CSkillCtrls", 5, QStringLiteral("skill"));
    s.sContainer = QStringLiteral("skillsets");
    s.fields = {{QStringLiteral("skill"), CVSectionsTexts::tr("Skill:"), kLine, kSpelled}};
    s.sItem = CVSectionsTexts::tr("'Skill'");
    s.tabCaptions = {CVSectionsTexts::tr("Skills")};
    return s;
}

Section InterestsRow() {
    Section s =
        ChildlessRow(Interests, QStringLiteral("Int"), "CIntCtrls", 6, QStringLiteral("interest"));
    s.sContainer = QStringLiteral("intsets");
    s.fields = {{QStringLiteral("interest"), CVSectionsTexts::tr("Interest:"), kLine, kSpelled}};
    s.sItem = CVSectionsTexts::tr("'Interest'");
    s.tabCaptions = {CVSectionsTexts::tr("Interests")};
    return s;
}

Section RefereesRow() {
    Section s = ListRow(Referees, Kind::List, QStringLiteral("Ref"), "CRefCtrls", 7);
    s.sContainer = QStringLiteral("refsets");
    s.sEntry = QStringLiteral("referee");
    s.sCounted = QStringLiteral("referee");
    s.fields = {{QStringLiteral("name"), CVSectionsTexts::tr("Name:"), kLine},
                {QStringLiteral("title"), CVSectionsTexts::tr("Title:"), kLine},
                {QStringLiteral("organization"), CVSectionsTexts::tr("Organization:"), kLine},
                {QStringLiteral("address1"), CVSectionsTexts::tr("Address Line 1:"), kLine},
                {QStringLiteral("address2"), CVSectionsTexts::tr("Address Line 2:"), kLine},
                {QStringLiteral("address3"), CVSectionsTexts::tr("Address Line 3:"), kLine},
                {QStringLiteral("phone"), CVSectionsTexts::tr("Phone/Fax:"), kLine},
                {QStringLiteral("email"), CVSectionsTexts::tr("Email:"), kLine},
                {QStringLiteral("comments"), CVSectionsTexts::tr("Comments:"), kTall, kSpelled}};
    s.created = {
        QStringLiteral("name"),     QStringLiteral("title"),    QStringLiteral("organization"),
        QStringLiteral("address1"), QStringLiteral("address2"), QStringLiteral("address3"),
        QStringLiteral("phone"),    QStringLiteral("email"),    QStringLiteral("comments")};
    s.bEnterDiscarded = true;
    s.bScrolled = true;
    s.sItem = CVSectionsTexts::tr("'Reference' set");
    s.tabCaptions = {CVSectionsTexts::tr("Referees")};
    s.panels = {Panel{kFollowsPage, 10000, 0}};
    return s;
}

QList<Section> MakeTable() {
    return {PersonalRow(), ObjectiveRow(), EducationRow(), EmploymentRow(),
            SkillsRow(),   InterestsRow(), RefereesRow(),  ReferencesRow()};
}

} // namespace

QString Section::FieldOf(int nIndex) const {
    return isChildless() ? QString() : fields.value(nIndex).sTag;
}

QStringList Section::DocumentFields() const {
    return isChildless() ? QStringList{QString()} : created;
}

QString Section::BoxName(int nIndex) const {
    return fields.size() == 1 ? QStringLiteral("txt") + sStem
                              : QStringLiteral("txt%1_%2").arg(sStem).arg(nIndex);
}

QString Section::LabelName(int nIndex) const {
    return fields.size() == 1 ? QStringLiteral("lbl") + sStem
                              : QStringLiteral("lbl%1_%2").arg(sStem).arg(nIndex);
}

QString Section::OptionName(int nButton) const {
    return QStringLiteral("opt%1Set_%2").arg(sStem).arg(nButton);
}

QString Section::OptionTip(int nButton) const {
    QString sTip =
        CVSectionsTexts::tr("View %1 %2").arg(CVSectionsTexts::tr(kOrdinals[nButton - 1]), sItem);
    if (nButton == nFullStopOption)
        sTip += QLatin1Char('.');
    return sTip;
}

QString Section::AddName(bool bXP) const {
    return QStringLiteral("cmd%1Add%2")
        .arg(sStem, bXP ? QStringLiteral("XP") : QStringLiteral("98"));
}

QString Section::RemoveName(bool bXP) const {
    return QStringLiteral("cmd%1Remove%2")
        .arg(sStem, bXP ? QStringLiteral("XP") : QStringLiteral("98"));
}

QString Section::AddTip(bool bXP) const {
    if (!bXP && !sAdd98Tip.isEmpty())
        return sAdd98Tip;
    return CVSectionsTexts::tr("Add %1").arg(sItem);
}

QString Section::RemoveTip() const {
    return CVSectionsTexts::tr("Remove last %1").arg(sItem);
}

const QList<Section>& All() {
    static const QList<Section> table = MakeTable();
    return table;
}

const Section& Of(Id id) {
    return All().at(int(id));
}

const QList<Id>& CreationOrder() {
    static const QList<Id> order = {Personal,  Objective,  Education, Skills,
                                    Interests, Employment, Referees,  References};
    return order;
}

const QList<Id>& LoadOrder() {
    static const QList<Id> order = {Personal, Objective, Education, Employment,
                                    Referees, Skills,    Interests, References};
    return order;
}

QList<Id> ListIds() {
    QList<Id> ids;
    for (const Section& section : All()) {
        if (section.isList())
            ids << section.id;
    }
    return ids;
}

} // namespace CVSections
