package quillora.printtest;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;

/**
 * A stand-in engine for the bridge's tests. The flags pick what it does; the
 * path it reports is the log of the calls it received, in order.
 */
public final class ScriptedEngine {
    static final int READ_SOME_SKIPPED = 1;
    static final int READ_NO_FORMS = 2;
    static final int READ_FAILS = 3;
    static final int WRITE_FAILS = 4;
    static final int READ_THROWS = 5;
    static final int INIT_THROWS = 6;
    static final int WRITE_THROWS = 7;

    private final StringBuilder calls = new StringBuilder();
    private int script;

    private void log(String call) {
        if (calls.length() > 0) {
            calls.append(' ');
        }
        calls.append(call);
    }

    public void setTemplateFolder(String folder) {
        log("template=" + folder);
    }

    public void setDescriptionFolder(String folder) {
        log("description=" + folder);
    }

    public void setOutputFolder(byte[] utf8) {
        log("output=" + new String(utf8, StandardCharsets.UTF_8));
    }

    public void setFlags(int flags) {
        script = flags;
        log("flags=" + flags);
    }

    public void beginJob() {
        log("begin");
    }

    public void loadFonts() {
        log("init");
        if (script == INIT_THROWS) {
            throw new IllegalStateException("scripted failure");
        }
    }

    public void prepareLayout() {
        log("layout");
    }

    public int readData(byte[] utf8Path) {
        boolean present = Files.isRegularFile(Paths.get(new String(utf8Path, StandardCharsets.UTF_8)));
        log(present ? "read" : "read-missing");
        switch (script) {
            case READ_SOME_SKIPPED: return 5167;
            case READ_NO_FORMS: return 5166;
            case READ_FAILS: return 1;
            case READ_THROWS: throw new IllegalStateException("scripted failure");
            default: return 0;
        }
    }

    public int writePdf(int spouse, int selection, int form) {
        log("write=" + spouse + "," + selection + "," + form);
        if (script == WRITE_THROWS) {
            throw new IllegalStateException("scripted failure");
        }
        return script == WRITE_FAILS ? 3 : 0;
    }

    public String writtenPdfPath() {
        return calls.toString();
    }
}
