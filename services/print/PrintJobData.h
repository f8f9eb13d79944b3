#pragma once
#include "CString.h"
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

class CTaxData_Form;

// One object of the return handed to the print engine, with the id the
// return's folder view knows it by (the engine selects single items by it).
struct PrintForm
{
    CTaxData_Form* data = nullptr;
    int id = 0;
    // The title the form prints under (as the return's form tree names it);
    // empty: the form's own display name.
    QString title;
};

// The data of one print job as the engine reads it: a private folder holding
// one XML file
//   <return file="..." spouse="0|1" taxpayer="First Last" sin="...">
//     <item id="N"><form kind="K" type="T" title="...">
//       <section title="page title"><line no="10100" caption="..." [sin="1"]>50,000.00</line>...</section>...
//     </form></item>...
//   </return>
// (each form as PrintedForm reads it: captions and values as its pages show
// them, no field names). The folder and the file are readable by the user
// only; both are removed when the object goes away.
class PrintJobData
{
public:
    PrintJobData() = default;
    PrintJobData(const PrintJobData&) = delete;
    PrintJobData& operator=(const PrintJobData&) = delete;

    // Writes the file; false with error() set when it cannot be written whole.
    bool write(const QString& returnFilePath, bool spouse, const std::vector<PrintForm>& forms);

    QString filePath() const { return m_filePath; }
    QString error() const { return m_error; }

    // Removes the job folders a program that died while printing left in the
    // temporary folder (they hold full S.I.N.s): this user's own folders only,
    // never a link or what it points to. Only while no other copy of the
    // program of this user runs. Returns how many were removed.
    static int removeStaleFolders(const QString& tempFolder = QDir::tempPath());

    // The XML text itself (also what write puts in the file).
    static QByteArray toXml(const QString& returnFilePath, bool spouse,
                            const std::vector<PrintForm>& forms);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_filePath;
    QString m_error;
};
