package quillora.print;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.UserPrincipal;
import java.util.ArrayList;
import java.util.List;

/**
 * The print engine: reads one job's return data and writes its PDF. The program
 * drives it through the generated entry class in this order: folders, flags,
 * beginJob, loadFonts, [omitPageHeaders], prepareLayout, [setMode], readData,
 * writePdf, writtenPdfPath.
 */
public final class PrintEngine {
    /** readData results. */
    public static final int READ_OK = 0;
    public static final int READ_UNREADABLE = 1;
    public static final int READ_MALFORMED = 2;
    public static final int READ_NO_FORMS = 5166;
    public static final int READ_SOME_SKIPPED = 5167;

    /** writePdf results. */
    public static final int WRITE_OK = 0;
    public static final int WRITE_FAILED = 1;
    public static final int WRITE_NO_DATA = 2;

    /** Print flags. */
    public static final int FLAG_RECEIPT = 0x08;
    public static final int FLAG_FULL_SIN = 0x10;
    public static final int FLAG_CLIENT_LETTER = 0x20;

    /** Modes. */
    public static final int MODE_CLIENT_COPY = 0;
    public static final int MODE_CONDENSED = 1;
    public static final int MODE_AUTHORIZATION = 1013;

    /** The authorization form printed alone in MODE_AUTHORIZATION. */
    static final int AUTHORIZATION_FORM_TYPE = 117;
    static final int KIND_FORM = 0;

    private String templateFolder = "";
    /** The customized client letter as the program installs it in the template folder. */
    static final String OWN_CLIENT_LETTER = "t1_clientletter_own.pdf";
    private String descriptionFolder = "";
    private Path outputFolder;
    private int flags;
    private int mode = MODE_CLIENT_COPY;
    private boolean pageHeaders = true;
    private boolean layoutReady;
    private ReportFonts fonts;
    private ReturnData data;
    private String writtenPdf;

    public void setTemplateFolder(String folder) {
        templateFolder = folder == null ? "" : folder;
    }

    public void setDescriptionFolder(String folder) {
        descriptionFolder = folder == null ? "" : folder;
    }

    public String descriptionFolder() {
        return descriptionFolder;
    }

    public void setOutputFolder(byte[] utf8) {
        outputFolder = toPath(utf8);
    }

    public void setFlags(int printFlags) {
        flags = printFlags;
    }

    /** Starts a job: forgets what an earlier job on this object read or wrote. */
    public void beginJob() {
        data = null;
        writtenPdf = null;
        mode = MODE_CLIENT_COPY;
        pageHeaders = true;
        layoutReady = false;
    }

    public void loadFonts() {
        fonts = ReportFonts.locate(templateFolder);
    }

    public void omitPageHeaders() {
        pageHeaders = false;
    }

    public void prepareLayout() {
        if (fonts == null) {
            loadFonts();
        }
        layoutReady = true;
    }

    public void setMode(int printMode) {
        mode = printMode;
    }

    /** Reads the job's data file; READ_OK, READ_NO_FORMS, READ_SOME_SKIPPED or a failure. */
    public int readData(byte[] utf8Path) {
        Path path = toPath(utf8Path);
        if (path == null) {
            return READ_UNREADABLE;
        }
        try {
            data = ReturnData.read(path);
        } catch (IOException e) {
            report("cannot read " + path + ": " + e.getMessage());
            return READ_UNREADABLE;
        } catch (ReturnData.MalformedException e) {
            report(e.getMessage());
            return READ_MALFORMED;
        }
        if (data.forms.isEmpty()) {
            return READ_NO_FORMS;
        }
        return data.skipped > 0 ? READ_SOME_SKIPPED : READ_OK;
    }

    /**
     * Writes the PDF into the output folder. A selection other than 0 prints the
     * forms of that kind; else a form id other than 0 prints that form alone.
     */
    public int writePdf(int spouse, int selection, int formId) {
        if (data == null) {
            return WRITE_NO_DATA;
        }
        if (outputFolder == null || !Files.isDirectory(outputFolder)) {
            report("no output folder " + outputFolder);
            return WRITE_FAILED;
        }
        if (!layoutReady) {
            prepareLayout();
        }
        List<ReturnData.Form> forms = selectForms(selection, formId);
        String name = pdfName(spouse != 0, selection, formId);
        Path target = outputFolder.resolve(name);
        Path part = null;
        try (PdfReport report = new PdfReport(fonts, headerText(spouse != 0), pageHeaders)) {
            compose(report, forms);
            // Written beside the target and moved over it whole: a failed job never
            // leaves half a PDF behind. createTempFile makes it readable by the user only.
            part = Files.createTempFile(outputFolder, "." + name, ".part");
            removeStaleParts(name, part);
            report.save(part);
            Files.move(part, target, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
            part = null;
            writtenPdf = target.toString();
            return WRITE_OK;
        } catch (IOException | RuntimeException e) {
            report("cannot write " + target + ": " + e);
            return WRITE_FAILED;
        } finally {
            if (part != null) {
                try {
                    Files.deleteIfExists(part);
                } catch (IOException e) {
                    report("cannot remove " + part + ": " + e.getMessage());
                }
            }
        }
    }

    /**
     * Removes what jobs of this name killed part way left beside the target:
     * plain files ".<name><digits>.part" of the owner of this job's own part
     * file (never a link, never another user's file).
     */
    private void removeStaleParts(String name, Path ownPart) {
        String prefix = "." + name;
        try (DirectoryStream<Path> entries = Files.newDirectoryStream(outputFolder)) {
            UserPrincipal owner = Files.getOwner(ownPart, LinkOption.NOFOLLOW_LINKS);
            for (Path entry : entries) {
                String file = entry.getFileName().toString();
                if (entry.equals(ownPart) || !file.startsWith(prefix) || !file.endsWith(".part")) {
                    continue;
                }
                String middle = file.substring(prefix.length(), file.length() - ".part".length());
                if (middle.isEmpty() || !middle.chars().allMatch(Character::isDigit)) {
                    continue;
                }
                if (Files.isRegularFile(entry, LinkOption.NOFOLLOW_LINKS)
                        && owner.equals(Files.getOwner(entry, LinkOption.NOFOLLOW_LINKS))) {
                    Files.deleteIfExists(entry);
                }
            }
        } catch (IOException | RuntimeException e) {
            report("cannot remove earlier part files of " + name + ": " + e.getMessage());
        }
    }

    public String writtenPdfPath() {
        return writtenPdf;
    }

    private List<ReturnData.Form> selectForms(int selection, int formId) {
        List<ReturnData.Form> out = new ArrayList<>();
        for (ReturnData.Form f : data.forms) {
            boolean wanted;
            if (mode == MODE_AUTHORIZATION) {
                wanted = f.kind == KIND_FORM && f.type == AUTHORIZATION_FORM_TYPE;
            } else if (selection != 0) {
                wanted = f.kind == selection;
            } else if (formId != 0) {
                wanted = f.id == formId;
            } else {
                wanted = true;
            }
            if (wanted) {
                out.add(f);
            }
        }
        return out;
    }

    private void compose(PdfReport report, List<ReturnData.Form> forms) throws IOException {
        boolean condensed = mode == MODE_CONDENSED;
        if (!condensed && (flags & FLAG_CLIENT_LETTER) != 0) {
            clientLetter(report, forms);
        }
        if (forms.isEmpty()) {
            report.newPage();
            report.paragraph("No form of this return matches the print request.");
        }
        boolean first = true;
        for (ReturnData.Form f : forms) {
            if (!condensed) {
                report.newPage();
            } else if (!first) {
                report.gap();
            }
            first = false;
            report.formBand(f.title, owner());
            for (ReturnData.Section section : f.sections) {
                List<ReturnData.Line> shown = new ArrayList<>();
                for (ReturnData.Line line : section.lines) {
                    if (isShown(line.value)) {
                        shown.add(line);
                    }
                }
                if (shown.isEmpty()) {
                    continue;
                }
                if (!section.title.isEmpty()) {
                    report.section(section.title);
                }
                for (ReturnData.Line line : shown) {
                    report.formLine(line.number, line.caption, line.sin ? sin(line.value) : line.value);
                }
            }
            report.endForm();
        }
        if (!condensed && (flags & FLAG_RECEIPT) != 0) {
            receipt(report, forms);
        }
    }

    /** The letter the preparer registered, when one is installed; the built-in letter otherwise. */
    private void clientLetter(PdfReport report, List<ReturnData.Form> forms) throws IOException {
        if (!templateFolder.isEmpty()) {
            try {
                Path own = Paths.get(templateFolder).resolve(OWN_CLIENT_LETTER);
                if (Files.isRegularFile(own)) {
                    report.appendPdf(own);
                    return;
                }
            } catch (IOException | InvalidPathException e) {
                report("the customized client letter cannot be read, the built-in one is printed: " + e.getMessage());
            }
        }
        report.newPage();
        report.heading("Your 2024 income tax return");
        report.paragraph("Prepared from " + returnFileName() + ".");
        report.paragraph("This package holds the following forms:");
        for (ReturnData.Form f : forms) {
            report.paragraph("    " + f.title);
        }
    }

    private void receipt(PdfReport report, List<ReturnData.Form> forms) throws IOException {
        report.newPage();
        report.heading("Receipt");
        report.paragraph("Preparation of the 2024 income tax return " + returnFileName() + ".");
        report.paragraph("Forms prepared: " + forms.size());
    }

    /** Unanswered and zero values are left off the print. */
    private static boolean isShown(String text) {
        String t = text == null ? "" : text.trim();
        return !(t.isEmpty() || t.equals("0.00") || t.equals("-0.00"));
    }

    /** A social insurance number shows its last three digits unless the full number is asked for. */
    private String sin(String number) {
        String t = number.trim();
        if ((flags & FLAG_FULL_SIN) != 0) {
            return t;
        }
        int digits = (int) t.chars().filter(Character::isDigit).count();
        StringBuilder out = new StringBuilder(t.length());
        int seen = 0;
        for (char c : t.toCharArray()) {
            if (Character.isDigit(c)) {
                seen++;
                out.append(seen <= digits - 3 ? '*' : c);
            } else {
                out.append(c);
            }
        }
        return out.toString();
    }

    /** Whose return it is, for each form's title band: the name and the social insurance number. */
    private String owner() {
        String who = data.taxpayer;
        if (!data.sin.isEmpty()) {
            who = (who.isEmpty() ? "" : who + "    ") + "SIN " + sin(spacedSin(data.sin));
        }
        return who;
    }

    /** "046454286" as the form prints it, "046 454 286"; other texts as they are. */
    private static String spacedSin(String number) {
        if (number.length() == 9 && number.chars().allMatch(Character::isDigit)) {
            return number.substring(0, 3) + " " + number.substring(3, 6) + " " + number.substring(6);
        }
        return number;
    }

    private String pdfName(boolean spouse, int selection, int formId) {
        String base = returnFileName();
        int dot = base.lastIndexOf('.');
        if (dot > 0) {
            base = base.substring(0, dot);
        }
        if (base.isEmpty()) {
            base = "return";
        }
        StringBuilder name = new StringBuilder(base);
        if (spouse) {
            name.append("-spouse");
        }
        if (mode == MODE_CONDENSED) {
            name.append("-condensed");
        } else if (mode == MODE_AUTHORIZATION) {
            name.append("-T1013");
        } else if (selection != 0) {
            name.append("-kind").append(selection);
        } else if (formId != 0) {
            name.append("-form").append(formId);
        }
        return name.append(".pdf").toString();
    }

    private String returnFileName() {
        Path p = toPath(data.returnFile.getBytes(StandardCharsets.UTF_8));
        Path file = p == null ? null : p.getFileName();
        return file == null ? "" : file.toString();
    }

    private String headerText(boolean spouse) {
        String who = data.taxpayer.isEmpty() ? returnFileName() : data.taxpayer;
        return who + (spouse ? " - spouse" : " - taxpayer");
    }

    private static Path toPath(byte[] utf8) {
        if (utf8 == null || utf8.length == 0) {
            return null;
        }
        try {
            return Paths.get(new String(utf8, StandardCharsets.UTF_8));
        } catch (InvalidPathException e) {
            return null;
        }
    }

    private static void report(String message) {
        System.err.println("print engine: " + message);
    }
}
