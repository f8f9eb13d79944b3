#include "JavaVMEnv.h"
#include "TaxDataForm.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>
#include <string>

Q_LOGGING_CATEGORY(lcPrint, "quillora.print")

JavaVMEnv JavaVMEnv::s_javaVMEnv;

namespace {

JavaPrintSettingsSource& settingsSource()
{
    static JavaPrintSettingsSource source = builtInJavaPrintSettings;
    return source;
}

const char* const kEngineClass = "a/b/g6";

// Pops every local reference the bridge made for one step or job.
class LocalFrame
{
public:
    LocalFrame(JNIEnv* env, jint capacity) : m_env(env), m_pushed(env->PushLocalFrame(capacity) == 0)
    {
        if (!m_pushed)
            m_env->ExceptionClear();
    }
    ~LocalFrame()
    {
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* m_env;
    bool m_pushed;
};

// True (after logging and clearing it) when the last JNI call left a Java exception.
bool takeException(JNIEnv* env, const char* step)
{
    if (!env->ExceptionCheck())
        return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    QString text = QStringLiteral("unknown exception");
    if (thrown) {
        jclass cls = env->GetObjectClass(thrown);
        jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
        jstring described = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
        if (env->ExceptionCheck())
            env->ExceptionClear();
        else if (described) {
            const jchar* chars = env->GetStringChars(described, nullptr);
            if (chars) {
                text = QString::fromUtf16(reinterpret_cast<const char16_t*>(chars),
                                          env->GetStringLength(described));
                env->ReleaseStringChars(described, chars);
            }
        }
        if (described)
            env->DeleteLocalRef(described);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(thrown);
    }
    qCWarning(lcPrint).noquote() << QStringLiteral("print engine raised %1 at %2").arg(text, QLatin1String(step));
    return true;
}

// A missing method leaves NoSuchMethodError pending; the lookup reports it as null.
jmethodID findMethod(JNIEnv* env, jclass cls, const char* name, const char* signature)
{
    jmethodID id = env->GetMethodID(cls, name, signature);
    if (!id)
        env->ExceptionClear();
    return id;
}

jclass findEngineClass(JNIEnv* env)
{
    jclass cls = env->FindClass(kEngineClass);
    if (!cls)
        env->ExceptionClear();
    return cls;
}

// Exact for every character, unlike NewStringUTF's modified UTF-8.
jstring newJavaString(JNIEnv* env, const QString& text)
{
    jstring s = env->NewString(reinterpret_cast<const jchar*>(text.utf16()), text.size());
    if (!s)
        env->ExceptionClear();
    return s;
}

jbyteArray newByteArray(JNIEnv* env, const QByteArray& bytes)
{
    jbyteArray array = env->NewByteArray(bytes.size());
    if (!array) {
        env->ExceptionClear();
        return nullptr;
    }
    env->SetByteArrayRegion(array, 0, bytes.size(), reinterpret_cast<const jbyte*>(bytes.constData()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return array;
}

// The JVM fixes the encoding of file names when it starts, from the locale the
// environment names (it calls setlocale itself); under the C locale that is
// ASCII and any other character in a path is lost. While it starts, a
// non-UTF-8 character type in the environment is replaced by C.UTF-8; then the
// environment and the program's own locale are put back.
class Utf8FileNamesWhileStarting
{
public:
    Utf8FileNamesWhileStarting()
    {
        const char* current = std::setlocale(LC_ALL, nullptr);
        m_savedLocale = current ? current : "C";
        // A locale the system lacks makes the JVM's setlocale fail as a whole.
        const bool usable = std::setlocale(LC_ALL, "") != nullptr;
        const bool utf8 = usable && isUtf8(nl_langinfo(CODESET));
        std::setlocale(LC_ALL, m_savedLocale.c_str());
        if (utf8)
            return;
        m_variable = (!usable || !qEnvironmentVariableIsEmpty("LC_ALL")) ? "LC_ALL" : "LC_CTYPE";
        m_hadValue = qEnvironmentVariableIsSet(m_variable);
        m_savedValue = qgetenv(m_variable);
        qputenv(m_variable, QByteArrayLiteral("C.UTF-8"));
        m_changed = true;
    }
    ~Utf8FileNamesWhileStarting()
    {
        if (m_changed) {
            if (m_hadValue)
                qputenv(m_variable, m_savedValue);
            else
                qunsetenv(m_variable);
        }
        std::setlocale(LC_ALL, m_savedLocale.c_str());
    }
    Utf8FileNamesWhileStarting(const Utf8FileNamesWhileStarting&) = delete;
    Utf8FileNamesWhileStarting& operator=(const Utf8FileNamesWhileStarting&) = delete;

private:
    static bool isUtf8(const char* codeset)
    {
        return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
    }

    std::string m_savedLocale;
    const char* m_variable = "LC_CTYPE";
    bool m_hadValue = false;
    QByteArray m_savedValue;
    bool m_changed = false;
};

using GetDefaultInitArgsFn = jint(JNICALL*)(void*);
using GetCreatedVMsFn = jint(JNICALL*)(JavaVM**, jsize, jsize*);
using CreateVMFn = jint(JNICALL*)(JavaVM**, void**, void*);

} // namespace

QString printEngineClassPath(const QString& appDir)
{
    return QDir::cleanPath(appDir + QStringLiteral("/../lib/" QL_PRINT_ENGINE_JAR_NAME))
        + QStringLiteral(":" QL_PRINT_ENGINE_LIBS);
}

JavaPrintSettings builtInJavaPrintSettings()
{
    JavaPrintSettings s;
#ifdef QL_PRINT_ENGINE_CLASSPATH
    s.classPath = QStringLiteral(QL_PRINT_ENGINE_CLASSPATH);
#endif
    s.jvmPath = defaultJvmLibraryPath();
    return s;
}

JavaVMEnv::JavaVMEnv()
{
    ClearVar();
}

void JavaVMEnv::setSettingsSource(JavaPrintSettingsSource source)
{
    settingsSource() = source ? std::move(source) : JavaPrintSettingsSource(builtInJavaPrintSettings);
}

JavaPrintSettings JavaVMEnv::currentSettings() const
{
    return settingsSource()();
}

bool JavaVMEnv::isLibraryLoaded() const
{
    return m_jvmLibrary && m_jvmLibrary->isLoaded();
}

int JavaVMEnv::Init()
{
    if (m_started)
        return 0;
    const JavaPrintSettings settings = currentSettings();
    m_templateFolder = settings.templateFolder;
    m_descriptionFolder = settings.descriptionFolder;
    m_classPath = settings.classPath;

    CString path;
    const int detected = DetectJRE(path);
    if (detected != 0)
        return detected;
    // A retry after a failure keeps the library it already holds for the same
    // path. Another path gets a new handle; the old one stays mapped, since a VM
    // may already run from it.
    if (!m_jvmLibrary || m_jvmLibrary->fileName() != path) {
        delete m_jvmLibrary;
        m_jvmLibrary = new QLibrary(path);
    }
    const int result = GetJavaEnvironment();
    if (result == 0)
        m_started = true;
    return result;
}

int JavaVMEnv::DetectJRE(CString& path)
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath()
                          + QStringLiteral("/../Frameworks/openjdk/jre/lib/amd64/server/libjvm.so");
    candidates << currentSettings().jvmPath;
    for (const QString& candidate : qAsConst(candidates)) {
        if (candidate.isEmpty())
            continue;
        const QFileInfo info(candidate);
        if (info.isFile()) {
            path = info.absoluteFilePath();
            return 0;
        }
    }
    return ErrNoJre;
}

int JavaVMEnv::GetJavaEnvironment()
{
    if (!m_jvmLibrary)
        return ErrNoJre;
    auto getDefaultInitArgs = reinterpret_cast<GetDefaultInitArgsFn>(m_jvmLibrary->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefaultInitArgs) {
        qCWarning(lcPrint).noquote() << m_jvmLibrary->errorString();
        std::fputs("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n", stderr);
        return ErrNoDefaultInitArgs;
    }
    auto getCreatedVMs = reinterpret_cast<GetCreatedVMsFn>(m_jvmLibrary->resolve("JNI_GetCreatedJavaVMs"));
    if (!getCreatedVMs) {
        std::fputs("JVM library did not contain JNI_GetCreatedJavaVMs entry point.\n", stderr);
        return ErrNoGetCreatedVMs;
    }
    auto createVM = reinterpret_cast<CreateVMFn>(m_jvmLibrary->resolve("JNI_CreateJavaVM"));
    if (!createVM) {
        std::fputs("JVM library did not contain JNI_CreateJavaVM entry point.\n", stderr);
        return ErrNoCreateVM;
    }

    m_initArgs = JavaVMInitArgs{};
    m_initArgs.version = JNI_VERSION_1_2;
    if (getDefaultInitArgs(&m_initArgs) != JNI_OK)
        return ErrInitArgsRefused;

    // Sized to the class path: any length goes.
    m_classPathOption = QByteArrayLiteral("-Djava.class.path=") + m_classPath.toUtf8();
    m_options[0].optionString = m_classPathOption.data();
    m_options[0].extraInfo = nullptr;
    m_initArgs.version = JNI_VERSION_1_2;
    m_initArgs.nOptions = 1;
    m_initArgs.options = m_options;
    m_initArgs.ignoreUnrecognized = JNI_FALSE;

    const int vm = attachOrCreateVM(reinterpret_cast<void*>(createVM), reinterpret_cast<void*>(getCreatedVMs));
    if (vm != 0)
        return vm;
    return checkEngine();
}

int JavaVMEnv::attachOrCreateVM(void* createVMSymbol, void* getCreatedVMsSymbol)
{
    auto createVM = reinterpret_cast<CreateVMFn>(createVMSymbol);
    auto getCreatedVMs = reinterpret_cast<GetCreatedVMsFn>(getCreatedVMsSymbol);

    // A process holds one VM and cannot start a second: an earlier attempt that
    // got as far as starting one (and then failed its engine checks) is reused.
    JavaVM* existing = nullptr;
    jsize count = 0;
    if (getCreatedVMs(&existing, 1, &count) == JNI_OK && count > 0 && existing) {
        JNIEnv* env = nullptr;
        jint attached = existing->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_2);
        if (attached == JNI_EDETACHED)
            attached = existing->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        if (attached != JNI_OK || !env)
            return ErrCreateVM;
        m_vm = existing;
        m_env = env;
        return 0;
    }

    Utf8FileNamesWhileStarting utf8FileNames;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (createVM(&vm, reinterpret_cast<void**>(&env), &m_initArgs) != JNI_OK || !vm || !env)
        return ErrCreateVM;
    m_vm = vm;
    m_env = env;
    return 0;
}

int JavaVMEnv::checkEngine()
{
    LocalFrame frame(m_env, 16);
    jclass cls = findEngineClass(m_env);
    if (!cls)
        return ErrNoEngineClass;
    struct Required { const char* name; const char* signature; int code; };
    static const Required required[] = {
        {"<init>", "()V", ErrNoConstructor},
        {"if", "(Ljava/lang/String;)V", ErrNoTemplateFolderMethod},
        {"a", "(Ljava/lang/String;)V", ErrNoDescriptionFolderMethod},
        {"a", "([B)V", ErrNoOutputFolderMethod},
    };
    for (const Required& r : required) {
        if (!findMethod(m_env, cls, r.name, r.signature))
            return r.code;
    }
    // Looked up here as well; doJob reports their absence.
    findMethod(m_env, cls, "if", "([B)I");
    findMethod(m_env, cls, "a", "(III)I");
    return 0;
}

int JavaVMEnv::doJob(const CString& returnPath, const std::vector<CTaxData_Form*>& forms, bool spouse,
                     int mode, int selection, int form, int flags, const char* outFolder,
                     CString& pdfPath)
{
    std::vector<PrintForm> items;
    items.reserve(forms.size());
    int id = 0;
    for (CTaxData_Form* f : forms)
        items.push_back(PrintForm{f, ++id});
    return doJob(returnPath, items, spouse, mode, selection, form, flags, outFolder, pdfPath);
}

int JavaVMEnv::doJob(const CString& returnPath, const std::vector<PrintForm>& forms, bool spouse,
                     int mode, int selection, int form, int flags, const char* outFolder,
                     CString& pdfPath)
{
    // A job on a bridge that is not running starts it first.
    const int ready = Init();
    if (ready != 0)
        return ready;

    JNIEnv* env = nullptr;
    bool attachedHere = false;
    jint got = m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_2);
    if (got == JNI_EDETACHED) {
        got = m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
        attachedHere = got == JNI_OK;
    }
    if (got != JNI_OK || !env)
        return ErrNoEngineObject;

    QByteArray folder = outFolder ? QByteArray(outFolder) : QByteArray();
    const JavaPrintSettings settings = currentSettings();
    if (folder.isEmpty())
        folder = settings.retPdfPath.toUtf8();

    int result = ErrJobData;
    PrintJobData data;
    if (data.write(returnPath, spouse, forms)) {
        result = runJob(env, data.filePath().toUtf8(), spouse, settings.printHeader, mode,
                        selection, form, flags, folder, pdfPath);
    } else {
        qCWarning(lcPrint).noquote() << QStringLiteral("print job data not written: %1").arg(data.error());
    }
    if (attachedHere)
        m_vm->DetachCurrentThread();
    return result;
}

int JavaVMEnv::runJob(JNIEnv* env, const QByteArray& dataPath, bool spouse, bool printHeader,
                      int mode, int selection, int form, int flags, const QByteArray& outFolder,
                      CString& pdfPath)
{
    LocalFrame frame(env, 32);

    jclass cls = findEngineClass(env);
    if (!cls)
        return ErrNoEngineClass;
    jmethodID construct = findMethod(env, cls, "<init>", "()V");
    if (!construct)
        return ErrNoConstructor;
    jmethodID setTemplateFolder = findMethod(env, cls, "if", "(Ljava/lang/String;)V");
    if (!setTemplateFolder)
        return ErrNoTemplateFolderMethod;
    jmethodID setDescriptionFolder = findMethod(env, cls, "a", "(Ljava/lang/String;)V");
    if (!setDescriptionFolder)
        return ErrNoDescriptionFolderMethod;
    jmethodID setOutputFolder = findMethod(env, cls, "a", "([B)V");
    if (!setOutputFolder)
        return ErrNoOutputFolderMethod;
    jmethodID writtenPdfPath = findMethod(env, cls, "a", "()Ljava/lang/String;");
    jmethodID setFlags = findMethod(env, cls, "if", "(I)V");
    if (!setFlags)
        return ErrNoFlagsMethod;
    jmethodID readData = findMethod(env, cls, "if", "([B)I");
    if (!readData)
        return ErrNoReadMethod;
    jmethodID writePdf = findMethod(env, cls, "a", "(III)I");
    if (!writePdf)
        return ErrNoWriteMethod;
    jobject engine = env->NewObject(cls, construct);
    if (takeException(env, "<init>") || !engine)
        return ErrNoEngineObject;
    jmethodID begin = findMethod(env, cls, "if", "()V");
    if (!begin)
        return ErrNoBeginMethod;

    jstring templateFolder = newJavaString(env, m_templateFolder);
    if (!templateFolder)
        return ErrTemplateFolderString;
    env->CallVoidMethod(engine, setTemplateFolder, templateFolder);
    if (takeException(env, "template folder"))
        return ErrTemplateFolderString;

    jstring descriptionFolder = newJavaString(env, m_descriptionFolder);
    if (!descriptionFolder)
        return ErrFolderString;
    env->CallVoidMethod(engine, setDescriptionFolder, descriptionFolder);
    if (takeException(env, "description folder"))
        return ErrFolderString;

    jbyteArray output = newByteArray(env, outFolder);
    if (!output)
        return ErrFolderString;
    env->CallVoidMethod(engine, setOutputFolder, output);
    if (takeException(env, "output folder"))
        return ErrFolderString;

    env->CallVoidMethod(engine, setFlags, static_cast<jint>(flags));
    if (takeException(env, "flags"))
        return ErrNoFlagsMethod;

    env->CallVoidMethod(engine, begin);
    if (takeException(env, "begin"))
        return ErrNoBeginMethod;

    jmethodID init = findMethod(env, cls, "int", "()V");
    if (!init)
        return ErrNoInitMethod;
    env->CallVoidMethod(engine, init);
    if (takeException(env, "init"))
        return ErrNoInitMethod;

    if (!printHeader) {
        jmethodID noHeaders = findMethod(env, cls, "new", "()V");
        if (!noHeaders)
            return ErrNoHeaderMethod;
        env->CallVoidMethod(engine, noHeaders);
        if (takeException(env, "no headers"))
            return ErrNoHeaderMethod;
    }

    jmethodID layout = findMethod(env, cls, "for", "()V");
    if (!layout)
        return ErrNoLayoutMethod;
    env->CallVoidMethod(engine, layout);
    if (takeException(env, "layout"))
        return ErrNoLayoutMethod;

    if (mode != 0) {
        jmethodID setMode = findMethod(env, cls, "a", "(I)V");
        if (!setMode)
            return ErrNoModeMethod;
        env->CallVoidMethod(engine, setMode, static_cast<jint>(mode));
        if (takeException(env, "mode"))
            return ErrNoModeMethod;
    }

    jbyteArray returnData = newByteArray(env, dataPath);
    if (!returnData)
        return ErrReturnPath;
    const jint read = env->CallIntMethod(engine, readData, returnData);
    if (takeException(env, "read"))
        return ErrReadFailed;
    qCInfo(lcPrint).noquote() << QStringLiteral("read data: %1").arg(read);
    if (read != 0 && read != kReadNoForms && read != kReadSomeSkipped)
        return ErrReadFailed;

    const jint written = env->CallIntMethod(engine, writePdf, static_cast<jint>(spouse ? 1 : 0),
                                            static_cast<jint>(selection), static_cast<jint>(form));
    if (takeException(env, "write"))
        return ErrWriteFailed;
    qCInfo(lcPrint).noquote() << QStringLiteral("write data: %1").arg(written);
    if (written != 0)
        return ErrWriteFailed;

    if (writtenPdfPath) {
        auto path = static_cast<jstring>(env->CallObjectMethod(engine, writtenPdfPath));
        if (takeException(env, "pdf path"))
            return ErrWriteFailed;
        if (path) {
            const jchar* chars = env->GetStringChars(path, nullptr);
            if (chars) {
                pdfPath = QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), env->GetStringLength(path));
                env->ReleaseStringChars(path, chars);
            } else {
                env->ExceptionClear();
            }
        }
    }
    return 0;
}

void JavaVMEnv::Release()
{
    if (m_vm)
        m_vm->DestroyJavaVM();
    // The library stays mapped: daemon threads of the VM can outlive
    // DestroyJavaVM, and unmapping their code under them would crash.
    delete m_jvmLibrary;
    ClearVar();
}

void JavaVMEnv::ClearVar()
{
    m_jvmLibrary = nullptr;
    m_vm = nullptr;
    m_env = nullptr;
    m_started = false;
}
