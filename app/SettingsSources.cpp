#include "SettingsSources.h"
#include "AppServices.h"
#include "PreparerInfo.h"
#include "filing/FilingSettings.h"
#include "validation/ReviewValues.h"

void installDocumentSettingsSources(AppServices& services)
{
    AppServices* app = &services;
    TaxPreparerInfo::setSource([app] {
        const CT1AppConfig& c = app->config();
        TaxPreparerInfo p;
        p.businessName = c.BusinessName;
        p.businessAddr = c.BusinessAddr;
        p.businessCity = c.BusinessCity;
        p.businessProv = c.BusinessProv;
        p.businessPostcode = c.BusinessPostcode;
        p.businessPhone = c.BusinessPhone;
        p.efileNumber = c.BusinessEFileNum;
        p.discounterCode = c.DiscounterCode;
        p.preAssessment = c.PreAssessment;
        p.postAssessment = c.PostAssessment;
        return p;
    });
    Review::setEFilerSettingsSource([app] {
        const CT1AppConfig& c = app->config();
        return Review::EFilerSettings{QString(c.BusinessEFileNum), QString(c.BusinessEFilePassword)};
    });
    FilingSettings::setSource([app] {
        const CT1AppConfig& c = app->config();
        FilingSettings f;
        f.softwareCode = c.EfileSoftwareCode;
        f.softwareRevisionDate = c.EfileSoftwareDate;
        f.efilerNumber = c.BusinessEFileNum;
        f.representativeId = c.T1013RepID;
        f.debugMode = c.MODEDEBUG;
        return f;
    });
}

void removeDocumentSettingsSources()
{
    TaxPreparerInfo::setSource({});
    Review::setEFilerSettingsSource({});
    FilingSettings::setSource({});
}
