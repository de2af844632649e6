// The table of the CV's sections.
#include "document/CVSections.h"

namespace CVSections {

namespace {

constexpr int kLine = 325; // a one-line box
constexpr int kTall = 725; // a box of a few lines

const char* const kOrdinals[kMaxSets] = {"first", "second", "third", "fourth", "fifth", "sixth"};

QList<Section> MakeTable() {
    QList<Section> table;
    table << Section{Personal,
                     Kind::Fields,
                     QStringLiteral("Personal"),
                     "CPersonalCtrls",
                     "Class_Terminate",
                     0,
                     QStringLiteral("cv"),
                     QStringLiteral("personal"),
                     QString(),
                     {{QStringLiteral("name"), QStringLiteral("Name:"), kLine},
                      {QStringLiteral("dob"), QStringLiteral("Date of Birth:"), kLine},
                      {QStringLiteral("address1"), QStringLiteral("Address Line 1:"), kLine},
                      {QStringLiteral("address2"), QStringLiteral("Address Line 2:"), kLine},
                      {QStringLiteral("address3"), QStringLiteral("Address Line 3:"), kLine},
                      {QStringLiteral("address4"), QStringLiteral("Address Line 4:"), kLine},
                      {QStringLiteral("homephone"), QStringLiteral("Home Phone No:"), kLine},
                      {QStringLiteral("workphone"), QStringLiteral("Work Phone No:"), kLine},
                      {QStringLiteral("mobile"), QStringLiteral("Mobile:"), kLine},
                      {QStringLiteral("email"), QStringLiteral("Email Address:"), kLine}},
                     // The file keeps the e-mail address before the mobile number.
                     {QStringLiteral("name"), QStringLiteral("dob"), QStringLiteral("address1"),
                      QStringLiteral("address2"), QStringLiteral("address3"),
                      QStringLiteral("address4"), QStringLiteral("homephone"),
                      QStringLiteral("workphone"), QStringLiteral("email"),
                      QStringLiteral("mobile")},
                     2500,
                     -1,
                     6,
                     false,
                     QString(),
                     QString(),
                     0,
                     {QStringLiteral("Name, DOB, Address"), QStringLiteral("Contact Details")}};
    table << Section{Objective,
                     Kind::CvField,
                     QStringLiteral("Obj"),
                     "CObjCtrls",
                     "Class_Terminate",
                     2,
                     QString(),
                     QStringLiteral("cv"),
                     QString(),
                     {{QStringLiteral("objective"), QStringLiteral("Career Objective:"), kTall}},
                     {QStringLiteral("objective")},
                     2500,
                     5900,
                     -1,
                     true,
                     QString(),
                     QString(),
                     0,
                     {QStringLiteral("Objective")}};
    table << Section{
        Education,
        Kind::List,
        QStringLiteral("Edu"),
        "CEduCtrls",
        "Class_Terminate",
        3,
        QStringLiteral("edusets"),
        QStringLiteral("education"),
        QStringLiteral("education"),
        {{QStringLiteral("qualification"), QStringLiteral("Qualification gained:"), kLine},
         {QStringLiteral("institution"), QStringLiteral("University or Educational Institution:"),
          kLine},
         {QStringLiteral("dates"), QStringLiteral("Dates Attended - eg. 1996 -1999:"), kLine},
         {QStringLiteral("comments"), QStringLiteral("Comments:"), kTall}},
        {QStringLiteral("institution"), QStringLiteral("dates"), QStringLiteral("qualification"),
         QStringLiteral("comments")},
        2500,
        5900,
        -1,
        true,
        QStringLiteral("'Education' set"),
        QStringLiteral("Add an 'Education' set"),
        2,
        {QStringLiteral("Education")}};
    table << Section{
        Employment,
        Kind::List,
        QStringLiteral("Emp"),
        "CEmpCtrls",
        "Terminate",
        4,
        QStringLiteral("empsets"),
        QStringLiteral("employment"),
        // Counting employer fields rather than entries is intended: one employer
        // per entry.
        QStringLiteral("employer"),
        {{QStringLiteral("position"), QStringLiteral("Position:"), kLine},
         {QStringLiteral("employer"), QStringLiteral("Employer's Name:"), kLine},
         {QStringLiteral("dates"), QStringLiteral("Dates Employed: - eg. 1996 - 1999"), kLine},
         {QStringLiteral("duties"), QStringLiteral("Duties && Responsibilities:"), 1075},
         {QStringLiteral("comments"), QStringLiteral("Comments:"), kTall}},
        {QStringLiteral("employer"), QStringLiteral("dates"), QStringLiteral("position"),
         QStringLiteral("duties"), QStringLiteral("comments")},
        2500,
        5900,
        -1,
        true,
        QStringLiteral("'Employment' set"),
        QString(),
        0,
        {QStringLiteral("Employment")}};
    // Childless entries: the box's tag names the entry element, which holds the text itself.
    table << Section{Skills,
                     Kind::Childless,
                     QStringLiteral("Skill"),
                     "CSkillCtrls",
                     "Class_Terminate",
                     5,
                     QStringLiteral("skillsets"),
                     QStringLiteral("skill"),
                     QStringLiteral("skill"),
                     {{QStringLiteral("skill"), QStringLiteral("Skill:"), kLine}},
                     {},
                     2500,
                     5900,
                     -1,
                     false,
                     QStringLiteral("'Skill'"),
                     QString(),
                     0,
                     {QStringLiteral("Skills")}};
    table << Section{Interests,
                     Kind::Childless,
                     QStringLiteral("Int"),
                     "CIntCtrls",
                     "Class_Terminate",
                     6,
                     QStringLiteral("intsets"),
                     QStringLiteral("interest"),
                     QStringLiteral("interest"),
                     {{QStringLiteral("interest"), QStringLiteral("Interest:"), kLine}},
                     {},
                     2500,
                     5900,
                     -1,
                     false,
                     QStringLiteral("'Interest'"),
                     QString(),
                     0,
                     {QStringLiteral("Interests")}};
    const QStringList refereeFields = {
        QStringLiteral("name"),     QStringLiteral("title"),    QStringLiteral("organization"),
        QStringLiteral("address1"), QStringLiteral("address2"), QStringLiteral("address3"),
        QStringLiteral("phone"),    QStringLiteral("email"),    QStringLiteral("comments")};
    table << Section{Referees,
                     Kind::List,
                     QStringLiteral("Ref"),
                     "CRefCtrls",
                     "Class_Terminate",
                     7,
                     QStringLiteral("refsets"),
                     QStringLiteral("referee"),
                     QStringLiteral("referee"),
                     {{QStringLiteral("name"), QStringLiteral("Name:"), kLine},
                      {QStringLiteral("title"), QStringLiteral("Title:"), kLine},
                      {QStringLiteral("organization"), QStringLiteral("Organization:"), kLine},
                      {QStringLiteral("address1"), QStringLiteral("Address Line 1:"), kLine},
                      {QStringLiteral("address2"), QStringLiteral("Address Line 2:"), kLine},
                      {QStringLiteral("address3"), QStringLiteral("Address Line 3:"), kLine},
                      {QStringLiteral("phone"), QStringLiteral("Phone/Fax:"), kLine},
                      {QStringLiteral("email"), QStringLiteral("Email:"), kLine},
                      {QStringLiteral("comments"), QStringLiteral("Comments:"), kTall}},
                     refereeFields,
                     2500,
                     5900,
                     -1,
                     true,
                     QStringLiteral("'Reference' set"),
                     QString(),
                     0,
                     {QStringLiteral("Referees")}};
    table << Section{References,
                     Kind::CvField,
                     QStringLiteral("Rfence"),
                     "CRfenceCtrls",
                     "Class_Terminate",
                     8,
                     QString(),
                     QStringLiteral("cv"),
                     QString(),
                     {{QStringLiteral("references"),
                       QStringLiteral("Reference message - eg. Written references are available "
                                      "on request."),
                       kLine}},
                     {QStringLiteral("references")},
                     5500,
                     5900,
                     -1,
                     false,
                     QString(),
                     QString(),
                     0,
                     {QStringLiteral("References")}};
    return table;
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
    QString sTip = QStringLiteral("View %1 %2").arg(QLatin1String(kOrdinals[nButton - 1]), sItem);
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
    return QStringLiteral("Add %1").arg(sItem);
}

QString Section::RemoveTip() const {
    return QStringLiteral("Remove last %1").arg(sItem);
}

const QList<Section>& All() {
    static const QList<Section> table = MakeTable();
    return table;
}

const Section& Of(Id id) {
    return All().at(int(id));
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
