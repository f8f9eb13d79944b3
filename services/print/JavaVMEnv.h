#pragma once
#include "CString.h"
#include "JavaPrintSettings.h"
#include "PrintJobData.h"
#include <jni.h>
#include <vector>

class QLibrary;

// The bridge to the Java print engine: one JVM started inside this process
// through the JNI invocation interface, running print jobs on the GUI thread.
//
// The engine does not read the return file itself: each job writes the data
// of the forms it prints to a private data file (PrintJobData) and hands the
// engine that file's path where the engine reads the return; the return
// file's own path travels inside it. The file is gone when doJob returns.
//
// Every JNI call is followed by an exception check; a pending Java exception
// is logged, cleared and reported as the code of the step that raised it.
class JavaVMEnv
{
public:
    // Results besides 0 (success).
    enum Code {
        ErrNoDefaultInitArgs = -3,
        ErrNoGetCreatedVMs = -4,
        ErrNoCreateVM = -5,
        ErrInitArgsRefused = -7,
        ErrCreateVM = -10,
        ErrNoJre = -21,
        ErrNoEngineClass = -101,
        ErrNoConstructor = -102,
        ErrNoTemplateFolderMethod = -103,
        ErrNoDescriptionFolderMethod = -104,
        ErrNoOutputFolderMethod = -105,
        ErrNoReadMethod = -106,
        ErrNoWriteMethod = -107,
        ErrNoEngineObject = -108,
        ErrTemplateFolderString = -109,
        ErrFolderString = -111,
        ErrNoFlagsMethod = -112,
        ErrReadFailed = -116,
        ErrWriteFailed = -117,
        ErrNoInitMethod = -120,
        ErrNoHeaderMethod = -121,
        ErrNoLayoutMethod = -122,
        ErrNoModeMethod = -123,
        ErrNoBeginMethod = -124,
        ErrReturnPath = -130,
        // The job's data file could not be written (disk full, no temp folder).
        ErrJobData = -131,
    };

    // Read results of the engine that count as success.
    static constexpr int kReadNoForms = 5166;
    static constexpr int kReadSomeSkipped = 5167;

    static JavaVMEnv* getInstance() { return &s_javaVMEnv; }

    // Where Init and doJob read their settings; the built-in settings until set.
    static void setSettingsSource(JavaPrintSettingsSource source);

    // 0 when the VM runs and the engine passed its checks; later calls return 0 at once.
    int Init();
    // 0 and the JVM library's path, or ErrNoJre.
    int DetectJRE(CString& path);
    int GetJavaEnvironment();

    // Prints `forms` of the return at returnPath into outFolder (UTF-8; null or
    // empty: the setting RetPdfPath); pdfPath receives the file written.
    int doJob(const CString& returnPath, const std::vector<PrintForm>& forms, bool spouse,
              int mode, int selection, int form, int flags, const char* outFolder,
              CString& pdfPath);
    // The same with ids 1, 2, ... in list order.
    int doJob(const CString& returnPath, const std::vector<CTaxData_Form*>& forms, bool spouse,
              int mode, int selection, int form, int flags, const char* outFolder,
              CString& pdfPath);

    void Release();
    void ClearVar();

    bool isStarted() const { return m_started; }
    bool isLibraryLoaded() const;

    JavaVMEnv(const JavaVMEnv&) = delete;
    JavaVMEnv& operator=(const JavaVMEnv&) = delete;

private:
    JavaVMEnv();
    // Leaves a running VM alone: destroying it at exit can block on its
    // threads, and unloading its library under it would crash.
    ~JavaVMEnv() = default;

    JavaPrintSettings currentSettings() const;
    int attachOrCreateVM(void* createVM, void* getCreatedVMs);
    int checkEngine();
    int runJob(JNIEnv* env, const QByteArray& dataPath, bool spouse, bool printHeader, int mode,
               int selection, int form, int flags, const QByteArray& outFolder, CString& pdfPath);

    QLibrary* m_jvmLibrary = nullptr;
    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
    JavaVMInitArgs m_initArgs{};
    bool m_started = false;
    CString m_classPath;
    CString m_templateFolder;
    CString m_descriptionFolder;
    QByteArray m_classPathOption;
    JavaVMOption m_options[1]{};

    static JavaVMEnv s_javaVMEnv;
};
