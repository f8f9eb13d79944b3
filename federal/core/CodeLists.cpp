#include "CodeLists.h"
#include "Checks.h"
#include <QFile>
#include <QTextStream>
#include <cstring>
#include <map>
#include <mutex>

const char* const kT1163CommodityListPath = ":/misc/section4.txt";
const char* const kT1273InventoryListPath = ":/misc/t1273-inv.txt";
const char* const kIndustryCodeListPath = ":/misc/NAICS-2022.txt";

std::set<CString> g_T1163_Commodity_List;
std::set<CString> g_T1273_Inventory_List;
bool bCAISListInited = false;
std::set<CString> s_industrycode_list;
bool s_industrycode_list_inited = false;

namespace {
QString gCommodityPath = QString::fromLatin1(kT1163CommodityListPath);
QString gInventoryPath = QString::fromLatin1(kT1273InventoryListPath);
QString gIndustryPath = QString::fromLatin1(kIndustryCodeListPath);
}

const T1273CodeInfo g_T1273_ProgramPayment_List[kT1273ProgramPaymentCount] = {
    {"CanadaOntario Grain and Oilseed Payment", "410"},
    {"CanadaOntario Grain Stabilization Payment", "410"},
    {"Dairy subsidies", "435"},
    {"Permanent cover practices", "466"},
    {"Industry Transition Production Assistance Program", "478"},
    {"Grains, oilseeds, and special crops", "410"},
    {"Edible horticulture crops", "411"},
    {"Non-edible horticulture crops", "474"},
    {"Transitional Financial Assistance Program (TFA)", "427"},
    {"Production Insurance (PI) premium adjustment", "499"},
};

const T1273CodeInfo g_T1273_ExpenseCode_List[kT1273ExpenseCodeCount] = {
    {"Containers, twine", "9661"},
    {"Fertilizer and soil supplements", "9662"},
    {"Pesticides and chemical treatments", "9663"},
    {"Insurance premiums (crop or production)", "9665"},
    {"Veterinary fees, medicine, and breeding fees", "9713"},
    {"Minerals and salts", "9714"},
    {"Machinery (gasoline, diesel fuel, oil)", "9764"},
    {"Electricity", "9799"},
    {"Freight and shipping", "9801"},
    {"Heating Fuel", "9802"},
    {"Arm\u2019s length salaries", "9815"},
    {"Storage/drying", "9822"},
    {"Commissions and Levies", "9836"},
    {"Private Insurance Premiums for Allowable Commodities ", "9953"},
};

const NaicsInfo global_naics_info[kBuiltInNaicsCount] = {
    {0, "541310", "Architectural services"},
    {0, "541215", "Bookkeeping, payroll and related services"},
    {0, "541350", "Building inspection services"},
    {0, "541340", "Drafting services"},
    {0, "541330", "Engineering services"},
    {0, "523990", "Financial and investment advice - Online"},
    {0, "541360", "Geophysical surveying and mapping services"},
    {0, "621600", "Home health care services"},
    {0, "541320", "Landscape architectural services"},
    {0, "621500", "Medical and diagnostic laboratories"},
    {0, "541212", "Offices of accountants"},
    {0, "621210", "Offices of dentists"},
    {0, "541110", "Offices of lawyers"},
    {0, "621330", "Offices of mental health practitioners (except physicians)"},
    {0, "541120", "Offices of notaries"},
    {0, "621300", "Offices of other health practitioners"},
    {0, "621110", "Offices of physicians"},
    {0, "621400", "Out-patient care centres"},
    {0, "541700", "Scientific research and development services"},
    {0, "541400", "Specialized design services"},
    {0, "541370", "Surveying and mapping (except geophysical) services"},
    {0, "541213", "Tax preparation services"},
    {0, "541380", "Testing laboratories"},
    {0, "541940", "Veterinary services"},
    {0, "541990", "All other professional, scientific and technical services"},
    {0, "621900", "Other ambulatory health care services"},
    {0, "541190", "Other legal services"},
    {0, "541900", "Other professional, scientific and technical services"},
    {0, "441100", "Automobile dealers"},
    {0, "441300", "Automotive parts, accessories and tire stores"},
    {0, "447110", "Gasoline stations with convenience stores"},
    {0, "441200", "Other motor vehicle dealers"},
    {0, "447190", "Other gasoline stations"},
    {0, "454300", "Direct selling establishments"},
    {0, "454110", "Electronic shopping and mail-order houses"},
    {0, "454210", "Vending machine operators"},
    {0, "445310", "Beer, wine and liquor stores"},
    {0, "445120", "Convenience stores"},
    {0, "445200", "Specialty food stores"},
    {0, "445110", "Supermarkets and other grocery retailers (except Convenience retailers)"},
    {0, "442110", "Furniture stores"},
    {0, "442200", "Home furnishings stores"},
    {0, "443100", "Electronics and appliance stores"},
    {0, "443146", "Audio and video recordings stores"},
    {0, "451310", "Book stores and news dealers"},
    {0, "443145", "Computer and software stores"},
    {0, "448100", "Clothing stores"},
    {0, "452110", "Department stores"},
    {0, "453110", "Florists"},
    {0, "453220", "Gift, novelty and souvenir stores"},
    {0, "444130", "Hardware stores"},
    {0, "446100", "Health and personal care stores"},
    {0, "451120", "Hobby, toy and game stores"},
    {0, "444110", "Home centres"},
    {0, "448300", "Jewellery, luggage and leather goods stores"},
    {0, "444200", "Lawn and garden equipment and supplies stores"},
    {0, "451140", "Musical instrument and supplies stores"},
    {0, "453210", "Office supplies and stationery stores"},
    {0, "444190", "Other building material dealers"},
    {0, "452900", "Other general merchandise stores"},
    {0, "453900", "Other miscellaneous store retailers"},
    {0, "444120", "Paint and wallpaper retailers"},
    {0, "446110", "Pharmacies and drug stores"},
    {0, "451220", "Pre-recorded tape, compact disc and record stores"},
    {0, "451130", "Sewing, needlework and piece goods stores"},
    {0, "448210", "Shoe stores"},
    {0, "451110", "Sporting goods stores"},
    {0, "453310", "Used merchandise stores"},
    {0, "722320", "Caterers"},
    {0, "722410", "Drinking places (alcoholic beverages)"},
    {0, "722310", "Food service contractors"},
    {0, "722511", "Full-service restaurants"},
    {0, "722512", "Limited-service eating places"},
    {0, "722330", "Mobile food services"},
    {0, "721310", "Rooming and boarding houses"},
    {0, "721200", "RV (recreational vehicle) parks and recreational camps"},
    {0, "721100", "Traveller accommodation"},
    {0, "115210", "Support activities for animal production"},
    {0, "115110", "Support activities for crop production"},
    {0, "541611", "Administrative management and general management consulting services"},
    {0, "541800", "Advertising, public relations and related services"},
    {0, "561400", "Business support services"},
    {0, "541514", "Computer systems design and related services (except video game design and development)"},
    {0, "518210", "Computing infrastructure providers, data processing, web hosting, and related services"},
    {0, "561300", "Employment services"},
    {0, "541620", "Environmental consulting services"},
    {0, "561210", "Facilities support services"},
    {0, "541612", "Human resources consulting services"},
    {0, "519130", "Internet publishing and broadcasting, and web search portals"},
    {0, "561600", "Investigation and security services"},
    {0, "551100", "Management of companies and enterprises"},
    {0, "561110", "Office administrative services"},
    {0, "562900", "Remediation and other waste management services"},
    {0, "561500", "Travel arrangement and reservation services"},
    {0, "541515", "Video game design and development services"},
    {0, "562110", "Waste collection"},
    {0, "562210", "Waste treatment and disposal"},
    {0, "561900", "Other support services"},
    {0, "541619", "Other management consulting services"},
    {0, "541690", "Other scientific and technical consulting services"},
    {0, "541870", "Advertising material distribution services"},
    {0, "511100", "Newspaper, periodical, book and directory publishers"},
    {0, "515210", "Pay and specialty television"},
    {0, "515100", "Radio and television broadcasting"},
    {0, "517410", "Satellite telecommunications"},
    {0, "511211", "Software publishers (except video game publishers)"},
    {0, "517100", "Wired telecommunications carriers"},
    {0, "517210", "Wireless telecommunications carriers (except satellite)"},
    {0, "519100", "Other information services"},
    {0, "517910", "Other telecommunications"},
    {0, "511212", "Video game publishers"},
    {0, "624410", "Child day-care services"},
    {0, "624200", "Community food and housing, and emergency and other relief services"},
    {0, "611600", "Other schools and instruction"},
    {0, "624100", "Individual and family services"},
    {0, "611710", "Educational support services"},
    {0, "623000", "Nursing and residential care facilities"},
    {0, "611000", "Educational services"},
    {0, "624310", "Vocational rehabilitation services"},
    {0, "611690", "All other schools and instruction"},
    {0, "711410", "Agents and managers for artists, athletes, entertainers and other public figures"},
    {0, "713100", "Amusement parks and arcades"},
    {0, "713200", "Gambling industries"},
    {0, "712100", "Heritage institutions"},
    {0, "711213", "Horse race tracks"},
    {0, "711500", "Independent artists, writers and performers"},
    {0, "519130", "Internet publishing and broadcasting, and web search portals"},
    {0, "512120", "Motion picture and video distribution"},
    {0, "512130", "Motion picture and video exhibition"},
    {0, "512110", "Motion picture and video production"},
    {0, "711100", "Performing arts companies"},
    {0, "512190", "Post-production and other motion picture and video industries"},
    {0, "711300", "Promoters (presenters) of performing arts, sports and similar events"},
    {0, "512200", "Sound recording industries"},
    {0, "711319", "Sports stadiums and other presenters with facilities"},
    {0, "711211", "Sports teams and clubs"},
    {0, "713900", "Other amusement and recreation industries"},
    {0, "812900", "Other personal services"},
    {0, "711218", "Other spectator sports"},
    {0, "524291", "Claims adjusters"},
    {0, "522000", "Credit intermediation and related activities"},
    {0, "524210", "Insurance agencies and brokerages"},
    {0, "533110", "Lessors of non-financial intangible assets (except copyrighted works)"},
    {0, "531120", "Lessors of non-residential buildings (except mini-warehouses)"},
    {0, "531190", "Lessors of other real estate property"},
    {0, "531112", "Lessors of social housing projects"},
    {0, "531320", "Offices of real estate appraisers"},
    {0, "531212", "Offices of real estate brokers"},
    {0, "531211", "Real estate agents"},
    {0, "531310", "Real estate property managers"},
    {0, "523000", "Securities, commodity contracts, and other financial investment and related activities"},
    {0, "531130", "Self-storage mini-warehouses"},
    {0, "524299", "All other insurance related activities"},
    {0, "531390", "Other activities related to real estate"},
    {0, "561740", "Carpet and upholstery cleaning services"},
    {0, "812300", "Dry cleaning and laundry services"},
    {0, "812200", "Funeral services"},
    {0, "812100", "Personal care services"},
    {0, "624120", "Services for the elderly and persons with a disability"},
    {0, "811412", "Appliance repair and maintenance"},
    {0, "811121", "Automotive body, paint and interior repair and maintenance"},
    {0, "811112", "Automotive exhaust system repair"},
    {0, "811122", "Automotive glass replacement shops"},
    {0, "811192", "Car washes"},
    {0, "811310", "Commercial and industrial machinery and equipment (except automotive and electronic) repair and maintenance"},
    {0, "811210", "Electronic and precision equipment repair and maintenance"},
    {0, "811430", "Footwear and leather goods repair"},
    {0, "811111", "General automotive repair"},
    {0, "811411", "Home and garden equipment repair and maintenance"},
    {0, "811420", "Reupholstery and furniture repair"},
    {0, "811199", "All other automotive repair and maintenance"},
    {0, "811119", "Other automotive mechanical and electrical repair and maintenance"},
    {0, "811490", "Other personal and household goods repair and maintenance"},
    {0, "481000", "Air transportation"},
    {0, "485510", "Charter bus industry"},
    {0, "492110", "Couriers"},
    {0, "483100", "Deep sea, coastal and Great Lakes water transportation"},
    {0, "488500", "Freight transportation arrangement"},
    {0, "484100", "General freight trucking"},
    {0, "483200", "Inland water transportation"},
    {0, "485210", "Interurban and rural bus transportation"},
    {0, "485320", "Limousine service"},
    {0, "492200", "Local messengers and local delivery"},
    {0, "491110", "Postal service"},
    {0, "482100", "Rail transportation"},
    {0, "487110", "Scenic and sightseeing transportation, land"},
    {0, "487990", "Scenic and sightseeing transportation, other"},
    {0, "487210", "Scenic and sightseeing transportation, water"},
    {0, "485410", "School and employee bus transportation"},
    {0, "484200", "Specialized freight trucking"},
    {0, "488100", "Support activities for air transportation"},
    {0, "488210", "Support activities for rail transportation"},
    {0, "488400", "Support activities for road transportation"},
    {0, "488300", "Support activities for water transportation"},
    {0, "485310", "Taxi service"},
    {0, "485110", "Urban transit systems"},
    {0, "493100", "Warehousing and storage"},
    {0, "488990", "Other support activities for transportation"},
    {0, "485990", "Other transit and ground passenger transportation"},
    {0, "532100", "Automotive equipment rental and leasing"},
    {0, "532400", "Commercial and industrial machinery and equipment rental and leasing"},
    {0, "532200", "Consumer goods rental"},
    {0, "532310", "General rental centres"},
    {0, "561722", "Janitorial services (except window cleaning)"},
    {0, "541920", "Photographic services"},
    {0, "814110", "Private households"},
    {0, "813000", "Religious, grant-making, civic, and professional and similar organizations"},
    {0, "561700", "Services to buildings and dwellings"},
    {0, "561510", "Travel agencies"},
    {0, "313111", ""},
    {0, "313112", ""},
    {0, "313113", ""},
    {0, "313114", ""},
    {0, "323113", ""},
};

void setCodeListPaths(const QString& commodity, const QString& inventory, const QString& industry)
{
    gCommodityPath = commodity;
    gInventoryPath = inventory;
    gIndustryPath = industry;
}

void resetCodeListPaths()
{
    setCodeListPaths(QString::fromLatin1(kT1163CommodityListPath),
                     QString::fromLatin1(kT1273InventoryListPath),
                     QString::fromLatin1(kIndustryCodeListPath));
}

void ReadT1163CommodityList()
{
    g_T1163_Commodity_List.clear();
    ReadNumberFromLineBeginIntoAList(gCommodityPath, g_T1163_Commodity_List);
}

void ReadT1273InventoryList()
{
    g_T1273_Inventory_List.clear();
    ReadNumberFromLineBeginIntoAList(gInventoryPath, g_T1273_Inventory_List);
}

void InitCAISList()
{
    // Checks may run on several threads (the batch report): one reads the lists.
    static std::mutex reading;
    std::lock_guard<std::mutex> lock(reading);
    if (bCAISListInited)
        return;
    ReadT1163CommodityList();
    ReadT1273InventoryList();
    bCAISListInited = true;
}

namespace {
// The number at the start of a code text (0 without digits), as "%03d" formats it.
QString threeDigits(const CString& entry)
{
    int digits = 0;
    while (digits < entry.length() && entry.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const qlonglong n = entry.left(digits).toLongLong(&ok);
    return QStringLiteral("%1").arg(ok ? n : 0, 3, 10, QLatin1Char('0'));
}

bool sameCode(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}
}

bool IsValidT1163CommodityOrProgramPaymentCode(CString& code)
{
    if (code.IsEmpty())
        return true;
    InitCAISList();
    for (const CString& entry : g_T1163_Commodity_List)
        if (threeDigits(entry).compare(code, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool IsValidT1273InventoryCode(CString& code)
{
    if (code.IsEmpty())
        return true;
    InitCAISList();
    for (const CString& entry : g_T1273_Inventory_List)
        if (entry.CompareNoCase(code) == 0)
            return true;
    return false;
}

bool IsValidT1273OtherInfoCode(CString& code)
{
    if (code.IsEmpty())
        return true;
    InitCAISList();
    for (const T1273CodeInfo& row : g_T1273_ProgramPayment_List)
        if (sameCode(code, row.code))
            return true;
    for (const T1273CodeInfo& row : g_T1273_ExpenseCode_List)
        if (sameCode(code, row.code))
            return true;
    if (g_T1163_Commodity_List.empty())
        return true;
    for (const CString& entry : g_T1163_Commodity_List)
        if (entry.CompareNoCase(code) == 0)
            return true;
    return false;
}

bool CheckNAICS(const char* code)
{
    if (!code || std::strlen(code) != 6)
        return false;
    for (const NaicsInfo& row : global_naics_info)
        if (std::strcmp(row.code, code) == 0)
            return true;
    if (!s_industrycode_list_inited) {
        ReadNumberFromLineBeginIntoAList(gIndustryPath, s_industrycode_list);
        s_industrycode_list_inited = true;
    }
    return s_industrycode_list.count(CString(QString::fromUtf8(code))) > 0;
}

std::vector<IndustryCode> industryCodes()
{
    std::map<QString, QString> byCode;
    QFile file(gIndustryPath);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const int tab = line.indexOf(QLatin1Char('\t'));
            const QString code = line.left(tab < 0 ? line.size() : tab).trimmed();
            if (code.size() == 6 && CheckNAICS(code.toLatin1().constData()))
                byCode[code] = tab < 0 ? QString() : line.mid(tab + 1).trimmed();
        }
    }
    for (const NaicsInfo& row : global_naics_info)
        byCode.emplace(QString::fromLatin1(row.code), QString::fromUtf8(row.description));
    std::vector<IndustryCode> out;
    out.reserve(byCode.size());
    for (const auto& entry : byCode)
        out.push_back({entry.first, entry.second});
    return out;
}
