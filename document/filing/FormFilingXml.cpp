// The XML of the forms filed on their own, outside the return: T1013, T185
// and T1135, built from the templates under ":/net/net/" and the form's values,
// and the checks run before each is filed.
#include "TaxTypes.h"
#include "FamilyTaxData.h"
#include "FilingSettings.h"
#include "IndividualTaxData.h"
#include "XmlText.h"
#include "auxforms/AuxFilingForms.h"
#include "validation/ValidationRecord.h"
#include <functional>

namespace {
constexpr int kMissingForm = -100;
constexpr int kTemplateUnreadable = -1;
// The release the agency certified this program's form filing for.
const char* const kReleaseDate = "20250616";
const char* const kT1135RevisionDate = "2025-06-16";

bool loadTemplates(TemplateValues& values, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        QString text;
        if (!loadTemplateText(QStringLiteral(":/net/net/%1.xmt").arg(QLatin1String(name)), text))
            return false;
        values[QLatin1String(name)] = text;
    }
    return true;
}

// The form's check into a record of its own, handed to the list when it found something.
int validateForm(CTaxData_Form* form, int type, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records,
                 const std::function<int(std::list<CString>&)>& check)
{
    if (!form)
        return 0;
    auto* record = new _STRUCT_FORM_VALIDATE_INFO;
    record->kind = _STRUCT_FORM_VALIDATE_INFO::KIND_FORM;
    record->type = type;
    const int result = check(record->messages);
    if (record->messages.empty())
        delete record;
    else
        records.push_back(record);
    return result;
}
} // namespace

int IndividualTaxData::getT1013XMLContent(CString& xml)
{
    auto* form = dynamic_cast<TaxData_T1013New*>(GetFormData(FORM_T1013, 0, false));
    if (!form)
        return kMissingForm;
    const QString release = QLatin1String(kReleaseDate);
    TemplateValues values{{"version", "2024"},
                          {"releaseyear", release.mid(0, 4)},
                          {"releasemonth", release.mid(4, 2)},
                          {"releaseday", release.mid(6, 2)},
                          {"softwarecode", FilingSettings::current().softwareCode + QStringLiteral("H")}};
    if (!loadTemplates(values, {"t1013part1", "t1013part2", "t1013partend"}))
        return kTemplateUnreadable;
    return form->getT1013XMLContent(xml, values);
}

int IndividualTaxData::getT1135XMLContent(CString& xml)
{
    auto* form = dynamic_cast<TaxData_T1135New*>(GetFormData(FORM_T1135, 0, false));
    if (!form)
        return kMissingForm;
    TemplateValues values;
    if (!loadTemplates(values, {"t1135part1", "t1135part2", "t1135part3", "t1135partend"}))
        return kTemplateUnreadable;
    values[QStringLiteral("selfemp")] = HaveSelfBusiness() ? QStringLiteral("1") : QStringLiteral("2");
    if (const int r = getT1135XMLPart1(xml, values))
        return r;
    CString body;
    if (const int r = form->getT1135XMLContent(body, values))
        return r;
    xml += body;
    return getT1135XMLPartEnd(xml, values);
}

int IndividualTaxData::getT185PADXMLContent(CString& xml, CString& text)
{
    auto* form = dynamic_cast<TaxData_T185*>(GetFormData(FORM_T185, 0, false));
    return form ? form->getT185PadXMLContent(xml, text) : kMissingForm;
}

int IndividualTaxData::getT1135XMLPart1(CString& xml, TemplateValues& values)
{
    values[QStringLiteral("swcode")] = FilingSettings::current().softwareCode + QStringLiteral("K");
    values[QStringLiteral("swrevdate")] = QLatin1String(kT1135RevisionDate);
    xml += fillXmlTemplate(values.value(QStringLiteral("t1135part1")), values);
    return 0;
}

int IndividualTaxData::getT1135XMLPartEnd(CString& xml, TemplateValues& values)
{
    xml += fillXmlTemplate(values.value(QStringLiteral("t1135partend")), values);
    return 0;
}

int IndividualTaxData::ValidateT1013(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    CTaxData_Form* form = GetFormData(FORM_T1013, 0, false);
    return validateForm(form, FORM_T1013, records,
                        [&](std::list<CString>& m) { return form->Validate(flags, m); });
}

int IndividualTaxData::ValidateT1135(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    CTaxData_Form* form = GetFormData(FORM_T1135, 0, false);
    return validateForm(form, FORM_T1135, records,
                        [&](std::list<CString>& m) { return form->Validate(flags, m); });
}

int IndividualTaxData::ValidateT185PAD(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    auto* form = dynamic_cast<TaxData_T185*>(GetFormData(FORM_T185, 0, false));
    return validateForm(form, FORM_T185, records,
                        [&](std::list<CString>& m) { return form->ValidatePAD(flags, m); });
}

int CFamilyTaxData::getT1013XMLContent(CString& xml)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->getT1013XMLContent(xml) : kMissingForm;
}

int CFamilyTaxData::getT1135XMLContent(CString& xml)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->getT1135XMLContent(xml) : kMissingForm;
}

int CFamilyTaxData::getT185PADXMLContent(CString& xml, CString& text)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->getT185PADXMLContent(xml, text) : kMissingForm;
}

int CFamilyTaxData::ValidateT185PAD(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->ValidateT185PAD(flags, records) : 0;
}

int CFamilyTaxData::ValidateT1013(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->ValidateT1013(flags, records) : 0;
}

int CFamilyTaxData::ValidateT1135(unsigned char flags, std::list<_STRUCT_FORM_VALIDATE_INFO*>& records)
{
    IndividualTaxData* p = getCurIndvTaxData();
    return p ? p->ValidateT1135(flags, records) : 0;
}
